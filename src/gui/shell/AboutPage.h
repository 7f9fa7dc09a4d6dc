#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class AboutPage;
}

class QCheckBox;
class QPushButton;
class QTextBrowser;

// Page 5 of the main window: the program's name and version, the greeting
// line of the Arabic interface, a second language button, the choice to
// power the computer off after the exit backup and, below, the help of the
// program in the interface language.
class AboutPage : public QWidget
{
    Q_OBJECT
public:
    explicit AboutPage(QWidget *parent = nullptr);
    ~AboutPage() override;

    QCheckBox *shutdownBox() const;
    QPushButton *languageButton() const;
    QTextBrowser *helpBrowser() const;

    void retranslate();

signals:
    void languageClicked();

private:
    std::unique_ptr<Ui::AboutPage> m_ui;
    int m_helpLanguage = -1; // the help shown: 0 English, 1 Arabic
};
