/*
 * A singleton that loads the Arabic translators once and installs or removes them as the language
 * flag in appState changes. loadTranslators() runs lazily from arabicAvailable() and
 * setLanguage(). m_installed keeps installs and removals paired, so asking twice for the same
 * language leaves the translators alone. The layout direction and languageChanged are still
 * applied on each call.
 */
#include "gui/shell/LanguageManager.h"

#include "core/shell/AppState.h"
#include "core/shell/Paths.h"
#include "gui/shell/ArabicMarkers.h"

#include <QApplication>
#include <QLibraryInfo>

LanguageManager &LanguageManager::instance()
{
    static LanguageManager manager;
    return manager;
}

LanguageManager::LanguageManager() = default;

void LanguageManager::loadTranslators()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // The translation installed beside the program comes first; the copy
    // compiled into the program serves when there is none (or it is broken).
    const QString shipped = Paths::shippedFile(QStringLiteral("translations/qarvel_ar.qm"));
    // The compiled-in resource is tried only when the shipped file is missing or fails to load.
    m_programLoaded = (!shipped.isEmpty() && m_program.load(shipped))
        || m_program.load(QStringLiteral(":/i18n/qarvel_ar.qm"));
    // Qt's own base translation is loaded into inner, so that QtTranslator::translate() can rework
    // each of its strings.
    m_qtLoaded = m_qt.inner.load(QStringLiteral("qtbase_ar"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString LanguageManager::QtTranslator::translate(const char *context, const char *sourceText,
                                                 const char *disambiguation, int n) const
{
    // Every string Qt's translation returns passes through keepJoined.
    return ArabicMarkers::keepJoined(inner.translate(context, sourceText, disambiguation, n));
}

bool LanguageManager::arabicAvailable()
{
    loadTranslators();
    return m_programLoaded;
}

bool LanguageManager::isArabic() const
{
    return appState().IsArabic;
}

void LanguageManager::setLanguage(bool arabic)
{
    appState().IsArabic = arabic;
    loadTranslators();

    // Qt searches the most recently installed translator first, so the program's translation,
    // installed second, takes precedence over Qt's.
    if (arabic && !m_installed) {
        if (m_qtLoaded)
            QCoreApplication::installTranslator(&m_qt);
        if (m_programLoaded)
            QCoreApplication::installTranslator(&m_program);
        m_installed = true;
    } else if (!arabic && m_installed) {
        QCoreApplication::removeTranslator(&m_program);
        QCoreApplication::removeTranslator(&m_qt);
        m_installed = false;
    }

    // Checked so the language flag and translators can change without a QApplication.
    if (qApp)
        qApp->setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
    emit languageChanged(arabic);
}

void LanguageManager::toggle()
{
    setLanguage(!appState().IsArabic);
}
