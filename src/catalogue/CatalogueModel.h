#pragma once
// The catalogue tree of a book: books, units and lessons from the catalogue
// file "unit<N>.xml", as an item model for the tree view of the main window.

#include <QAbstractItemModel>
#include <QString>

#include <memory>
#include <vector>

namespace pugi {
class xml_document;
}

struct CatalogueItem
{
    QString text;
    int imageIndex = 0;
    int selectedIndex = 0;
    CatalogueItem *parent = nullptr;
    std::vector<std::unique_ptr<CatalogueItem>> children;

    int row() const;
    int level() const;
};

class CatalogueModel final : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Roles { ImageIndexRole = Qt::UserRole + 1, SelectedIndexRole, LevelRole };

    explicit CatalogueModel(QObject *parent = nullptr);
    ~CatalogueModel() override;

    // The deepest nesting a catalogue may have. Real catalogues have three
    // levels (book, unit, lesson); a hand-made one may group a level or two
    // more, so some slack is allowed. A file nested deeper is no catalogue a
    // child could use, and refusing it keeps the tree building shallow.
    static constexpr int MaxDepth = 8;

    // Clears the tree and builds it from the root element's children, depth
    // first. Elements without a numeric icon attribute get the icon of their
    // level (book 0, unit 1, lesson 2). A document nested deeper than MaxDepth
    // levels is a broken catalogue: false, and the tree stays empty.
    bool XML2Tree(const pugi::xml_document &document);
    void clear();

    const CatalogueItem *item(const QModelIndex &index) const;
    // The first lesson: first child of the first child of the first book.
    QModelIndex firstLesson() const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    CatalogueItem m_root;
};
