#include "catalogue/CatalogueModel.h"

#include "settings/IniFile.h"

#include <pugixml.hpp>

int CatalogueItem::row() const
{
    if (!parent)
        return 0;
    for (size_t i = 0; i < parent->children.size(); ++i) {
        if (parent->children[i].get() == this)
            return static_cast<int>(i);
    }
    return 0;
}

int CatalogueItem::level() const
{
    int depth = -1;
    for (const CatalogueItem *p = parent; p; p = p->parent)
        ++depth;
    return depth;
}

CatalogueModel::CatalogueModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

CatalogueModel::~CatalogueModel() = default;

namespace {

int iconAttribute(const pugi::xml_node &node, const char *name, int fallback)
{
    return IniFile::parseInteger(QString::fromUtf8(node.attribute(name).value())).value_or(fallback);
}

// False as soon as an element lies deeper than the catalogue allows; the
// recursion never goes further than that.
bool addChildren(CatalogueItem &parentItem, const pugi::xml_node &node, int level)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (level >= CatalogueModel::MaxDepth)
            return false;
        auto item = std::make_unique<CatalogueItem>();
        const int levelIcon = std::min(level, 2);
        item->text = QString::fromUtf8(child.attribute("text").value());
        item->imageIndex = iconAttribute(child, "ImageIndex", levelIcon);
        item->selectedIndex = iconAttribute(child, "SelectedIndex", levelIcon);
        item->parent = &parentItem;
        if (!addChildren(*item, child, level + 1))
            return false;
        parentItem.children.push_back(std::move(item));
    }
    return true;
}

} // namespace

bool CatalogueModel::XML2Tree(const pugi::xml_document &document)
{
    beginResetModel();
    m_root.children.clear();
    const bool built = addChildren(m_root, document.document_element(), 0);
    if (!built)
        m_root.children.clear();
    endResetModel();
    return built;
}

void CatalogueModel::clear()
{
    beginResetModel();
    m_root.children.clear();
    endResetModel();
}

const CatalogueItem *CatalogueModel::item(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<const CatalogueItem *>(index.internalPointer());
}

QModelIndex CatalogueModel::firstLesson() const
{
    const QModelIndex book = index(0, 0);
    const QModelIndex unit = index(0, 0, book);
    return index(0, 0, unit);
}

QModelIndex CatalogueModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    const CatalogueItem *parentItem = parent.isValid() ? item(parent) : &m_root;
    if (!parentItem || row >= static_cast<int>(parentItem->children.size()))
        return {};
    return createIndex(row, 0, parentItem->children[static_cast<size_t>(row)].get());
}

QModelIndex CatalogueModel::parent(const QModelIndex &child) const
{
    const CatalogueItem *childItem = item(child);
    if (!childItem || !childItem->parent || childItem->parent == &m_root)
        return {};
    const CatalogueItem *parentItem = childItem->parent;
    return createIndex(parentItem->row(), 0, const_cast<CatalogueItem *>(parentItem));
}

int CatalogueModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    const CatalogueItem *parentItem = parent.isValid() ? item(parent) : &m_root;
    return parentItem ? static_cast<int>(parentItem->children.size()) : 0;
}

int CatalogueModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant CatalogueModel::data(const QModelIndex &index, int role) const
{
    const CatalogueItem *node = item(index);
    if (!node)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return node->text;
    case ImageIndexRole:
        return node->imageIndex;
    case SelectedIndexRole:
        return node->selectedIndex;
    case LevelRole:
        return node->level();
    default:
        return {};
    }
}
