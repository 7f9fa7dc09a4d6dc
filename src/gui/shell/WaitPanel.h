#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class WaitPanel;
}

class QLabel;
class QProgressBar;

// The wait panel of long operations (WaitPanel): a gauge (Gauge1) that
// advances one step per call and wraps at its maximum, and a caption
// (WaitLB).
class WaitPanel : public QFrame
{
    Q_OBJECT
public:
    explicit WaitPanel(QWidget *parent = nullptr);
    ~WaitPanel() override;

    QProgressBar *gauge() const;
    QLabel *caption() const;

public slots:
    // Shows the panel if hidden, advances the gauge and sets the caption.
    void step(const QString &caption);
    // Shows the panel with a caption, the gauge left as it is.
    void showText(const QString &caption);
    void finish();

private:
    std::unique_ptr<Ui::WaitPanel> m_ui;
};
