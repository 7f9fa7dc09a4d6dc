/*
 * A panel for long operations, hidden until first used. step moves the gauge on by one and wraps
 * it, showText sets the caption and shows the panel, and finish hides it and resets the gauge.
 */
#include "gui/shell/WaitPanel.h"

#include "ui_WaitPanel.h"

WaitPanel::WaitPanel(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::WaitPanel>())
{
    m_ui->setupUi(this);
    hide();
}

WaitPanel::~WaitPanel() = default;

QProgressBar *WaitPanel::gauge() const
{
    return m_ui->Gauge1;
}

QLabel *WaitPanel::caption() const
{
    return m_ui->WaitLB;
}

void WaitPanel::step(const QString &caption)
{
    QProgressBar *gauge = m_ui->Gauge1;
    const int next = gauge->value() + 1;
    // Example: with a maximum of 100, a value of 100 steps to 101, which is past the maximum, so
    // the gauge goes back to 0.
    gauge->setValue(next > gauge->maximum() ? 0 : next);
    showText(caption);
}

void WaitPanel::showText(const QString &caption)
{
    m_ui->WaitLB->setText(caption);
    if (isHidden())
        show();
    // repaint() paints at once rather than waiting for the event loop.
    repaint();
}

void WaitPanel::finish()
{
    hide();
    m_ui->Gauge1->setValue(0);
}
