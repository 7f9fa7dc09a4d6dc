/*
 * Creates the usual item editors, but in the Note column a line editor's length is capped at
 * kNoteLength; other columns and other editors stay as created.
 */
#include "gui/documents/DocumentLineDelegate.h"

#include "gui/documents/DocumentLinesModel.h"

#include <QLineEdit>

QWidget *DocumentLineDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor);
        line && index.column() == DocumentLinesModel::Note)
        line->setMaxLength(kNoteLength);
    return editor;
}
