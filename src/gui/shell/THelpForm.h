#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

#include <memory>

namespace Ui {
class THelpForm;
}

class QTextBrowser;
class QTextDocument;

// The help window: the help page of the interface language with a list of
// its sections, back / forward / home and a search in the page. It does
// not block the other windows. A change of language loads the page of the
// new language at the section the user was reading.
class THelpForm : public QWidget
{
    Q_OBJECT
public:
    explicit THelpForm(QWidget *parent = nullptr);
    ~THelpForm() override;

    // Shows the window (raised) at the section `anchor`; empty: the top.
    void showAt(const QString &anchor);
    // The section the user is reading.
    QString currentAnchor() const;
    QTextBrowser *browser() const;

    // The sections of a help document as (anchor, heading text), in order.
    static QList<QPair<QString, QString>> sections(const QTextDocument &document);

protected:
    void changeEvent(QEvent *event) override;

private:
    void load(const QString &anchor);
    void fillContents();
    void find(bool backward, bool fromSelectionStart);
    void retranslate();

    std::unique_ptr<Ui::THelpForm> m_ui;
    bool m_arabic = false; // the language of the page loaded
    bool m_loaded = false;
    // Document position of every section, for the section being read.
    QList<QPair<int, QString>> m_sectionAt;
};
