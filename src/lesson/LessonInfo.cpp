#include "lesson/LessonInfo.h"

#include "content/EncodedField.h"

std::optional<QString> ReadLessonInfo(DocumentCache &cache, const QString &path, const QString &elementName)
{
    const XmlDocumentPtr document = cache.load(path);
    if (!document)
        return std::nullopt;
    const QByteArray name = elementName.toUtf8();
    for (pugi::xml_node child = document->document_element().first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && name == child.name())
            return DecodeField(QString::fromUtf8(child.attribute("LessonInfo").value()));
    }
    return QString();
}
