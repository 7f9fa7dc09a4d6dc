/*
 * A push button that holds its source text and tooltip together with their translation context. It
 * translates them once when built, and again on every language change.
 */
#include "gui/shell/TranslatedButton.h"

#include <QCoreApplication>
#include <QEvent>

TranslatedButton::TranslatedButton(const QString &objectName, const char *context, const char *text,
                                   const char *toolTip, QWidget *parent)
    : QPushButton(parent)
    , m_context(context)
    , m_text(text)
    , m_toolTip(toolTip)
{
    setObjectName(objectName);
    // Translating here means the button shows its text before any language change happens.
    retranslate();
}

void TranslatedButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QPushButton::changeEvent(event);
}

void TranslatedButton::retranslate()
{
    setText(QCoreApplication::translate(m_context, m_text));
    // With no tooltip, any tooltip that was set earlier is left as it is.
    if (m_toolTip)
        setToolTip(QCoreApplication::translate(m_context, m_toolTip));
}
