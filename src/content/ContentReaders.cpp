#include "content/ContentReaders.h"

#include "content/EncodedField.h"

#include <cstring>

namespace {

template<typename Visit>
void forEachMatchingChild(const pugi::xml_document &document, const QByteArray &fragment, Visit visit)
{
    for (pugi::xml_node child = document.document_element().first_child(); child;
         child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (std::strstr(child.name(), fragment.constData()) != nullptr)
            visit(child);
    }
}

QString decodedAttribute(const pugi::xml_node &node, const QByteArray &attribute)
{
    return DecodeField(QString::fromUtf8(node.attribute(attribute.constData()).value()));
}

} // namespace

std::optional<QStringList> ListChildAttribute(const pugi::xml_document &document,
                                              const QString &nameFragment, const QString &attribute)
{
    const QByteArray fragment = nameFragment.toUtf8();
    const QByteArray name = attribute.toUtf8();
    QStringList result;
    forEachMatchingChild(document, fragment, [&](const pugi::xml_node &child) {
        result.append(decodedAttribute(child, name));
    });
    return result;
}

std::optional<QStringList> ListChildAttribute(DocumentCache &cache, const QString &path,
                                              const QString &nameFragment, const QString &attribute)
{
    const XmlDocumentPtr document = cache.load(path);
    if (!document)
        return std::nullopt;
    return ListChildAttribute(*document, nameFragment, attribute);
}

QStringList ReadLessonWordList(const pugi::xml_document &document, const QString &nameFragment,
                               const QString &attribute, RequiredCharacters &required)
{
    const QByteArray fragment = nameFragment.toUtf8();
    const QByteArray name = attribute.toUtf8();
    RequiredCharacters fresh;
    QStringList result;
    forEachMatchingChild(document, fragment, [&](const pugi::xml_node &child) {
        if (decodedAttribute(child, "bx_shengzi") == u"1") {
            fresh.pinyin.append(decodedAttribute(child, "PinYin1"));
            fresh.chars.append(decodedAttribute(child, "Chinese"));
        }
        result.append(decodedAttribute(child, name));
    });
    required = std::move(fresh);
    return result;
}

std::optional<QStringList> ReadLessonWordList(DocumentCache &cache, const QString &path,
                                              const QString &nameFragment, const QString &attribute,
                                              RequiredCharacters &required)
{
    const XmlDocumentPtr document = cache.load(path);
    if (!document)
        return std::nullopt;
    return ReadLessonWordList(*document, nameFragment, attribute, required);
}

QString SelectAttribute(const pugi::xml_document &document, const QString &xpath,
                        const QString &attribute)
{
    const QString absent = QStringLiteral(" ");
    const pugi::xml_node root = document.document_element();
    if (!root || xpath.isEmpty())
        return absent;
    const QByteArray query = xpath.toUtf8();
    const QByteArray name = attribute.toUtf8();
#ifdef PUGIXML_NO_EXCEPTIONS
    pugi::xpath_query compiled(query.constData());
    if (!compiled)
        return absent;
    const pugi::xpath_node selected = compiled.evaluate_node(root);
#else
    pugi::xpath_node selected;
    try {
        pugi::xpath_query compiled(query.constData());
        selected = compiled.evaluate_node(root);
    } catch (const pugi::xpath_exception &) {
        return absent;
    } catch (const std::bad_alloc &) {
        return absent;
    }
#endif
    const pugi::xml_node node = selected.node();
    if (!node)
        return absent;
    const pugi::xml_attribute value = node.attribute(name.constData());
    if (!value)
        return absent;
    return DecodeField(QString::fromUtf8(value.value()));
}

QString CharacterEntryXPath(const QString &lessonKey, const QString &text)
{
    // Encoded values hold only the Base64 alphabet and CR LF, so a literal in
    // double quotes is safe; the lesson key must be a plain element name.
    const QString encoded = EncodeField(text);
    if (encoded.isEmpty() || encoded.contains(u'"'))
        return {};
    for (const QChar ch : lessonKey) {
        if (!ch.isLetterOrNumber() && ch != u'_')
            return {};
    }
    if (lessonKey.isEmpty())
        return {};
    return lessonKey + u"[@Chinese=\"" + encoded + u"\"]";
}
