/*
 * A fixed note window whose text is built as HTML from translated strings and rebuilt on every
 * language change, so noteText returns it in the current interface language.
 */
#include "gui/side/TNoteForm.h"

#include "gui/shell/WindowPlace.h"

#include "ui_TNoteForm.h"

#include <QEvent>

TNoteForm::TNoteForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_ui(std::make_unique<Ui::TNoteForm>())
{
    m_ui->setupUi(this);
    WindowPlace::attach(this);
    connect(m_ui->CloseBtn, &QPushButton::clicked, this, &QWidget::close);
    retranslate();
}

TNoteForm::~TNoteForm() = default;

QString TNoteForm::noteText() const
{
    // The rendered note as plain text: heading and paragraphs without tags.
    return m_ui->NoteText->toPlainText();
}

void TNoteForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets the texts from the form description, so the note is rebuilt after
        // it and not before.
        m_ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TNoteForm::retranslate()
{
    const QString paragraphs[] = {
        tr("Each year's accounts hold the months of one Gregorian year. If the zakah is computed "
           "every year in Ramadan, it covers the months of the year only up to Ramadan's month; "
           "the months after it are never counted. As Ramadan comes about eleven days earlier "
           "every year, the months left out change and grow from year to year."),
        tr("The zakah should therefore be computed at the end of the Gregorian year (for example "
           "on 31/12/2006), so that all twelve months of the year are counted."),
    };
    // Each translated string is HTML-escaped, so a translation containing < or & shows as text and
    // not as markup.
    QString html = QStringLiteral("<h3>%1</h3>").arg(tr("Important note").toHtmlEscaped());
    for (const QString &p : paragraphs)
        html += QStringLiteral("<p>%1</p>").arg(p.toHtmlEscaped());
    m_ui->NoteText->setHtml(html);
}
