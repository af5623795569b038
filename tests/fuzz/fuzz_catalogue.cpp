// The catalogue tree built from any bytes, then walked as the tree view and
// the lesson selection walk it.
#include "catalogue/CatalogueModel.h"
#include "content/XmlDocuments.h"

#include <cstdint>

namespace {

void walk(const CatalogueModel &model, const QModelIndex &parent)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (model.parent(index) != parent)
            __builtin_trap();
        model.data(index);
        model.data(index, CatalogueModel::ImageIndexRole);
        model.data(index, CatalogueModel::SelectedIndexRole);
        if (model.data(index, CatalogueModel::LevelRole).toInt() >= CatalogueModel::MaxDepth)
            __builtin_trap();
        walk(model, index);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const XmlDocumentPtr document = parseXmlBytes(bytes);
    if (!document)
        return 0;
    CatalogueModel model;
    const bool built = model.XML2Tree(*document);
    if (!built && model.rowCount() != 0)
        __builtin_trap();
    walk(model, {});
    model.data(model.firstLesson());
    return 0;
}
