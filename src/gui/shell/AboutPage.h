#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class AboutPage;
}

class QCheckBox;
class QPushButton;

// Page 5 of the main window: the program's name and version, the greeting
// line of the Arabic interface, a second language button and the choice to
// power the computer off after the exit backup.
class AboutPage : public QWidget
{
    Q_OBJECT
public:
    explicit AboutPage(QWidget *parent = nullptr);
    ~AboutPage() override;

    QCheckBox *shutdownBox() const;
    QPushButton *languageButton() const;

    void retranslate();

signals:
    void languageClicked();

private:
    std::unique_ptr<Ui::AboutPage> m_ui;
};
