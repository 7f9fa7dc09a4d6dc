#pragma once

#include <QObject>
#include <QTranslator>

// Switches the interface language at run time: sets IsArabic, swaps the
// program's and Qt's own Arabic translations and the layout direction.
// Qt's own Arabic captions (Yes/No of the message boxes, the edit menus,
// the standard dialogs) have their accelerator markers moved or left out
// where they would split a word's joined letters (ArabicMarkers).
// Windows pick the change up in changeEvent(QEvent::LanguageChange) and
// re-translate their captions there; the event is posted, so it arrives
// on the next turn of the event loop.
class LanguageManager : public QObject
{
    Q_OBJECT
public:
    static LanguageManager &instance();

    void setLanguage(bool arabic);
    void toggle();
    bool isArabic() const;

    // Whether the program's Arabic translation could be loaded.
    bool arabicAvailable();

signals:
    void languageChanged(bool arabic);

private:
    // Qt's translation with the markers of its captions kept off joined
    // letters.
    class QtTranslator : public QTranslator
    {
    public:
        QTranslator inner;
        QString translate(const char *context, const char *sourceText, const char *disambiguation,
                          int n) const override;
        bool isEmpty() const override { return inner.isEmpty(); }
    };

    LanguageManager();
    void loadTranslators();

    QTranslator m_program;
    QtTranslator m_qt;
    bool m_loaded = false;
    bool m_programLoaded = false;
    bool m_qtLoaded = false;
    bool m_installed = false;
};
