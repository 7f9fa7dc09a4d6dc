/*
 * Turns sale values into fixed-width lines and sends them to one of three sinks: a memo widget, a
 * named printer or a serial pole display. configure clamps the settings and drops the cached sink
 * when the printer, port or baud change. sink() then builds a new one lazily on the next send,
 * choosing in this order: override, memo, serial, printer. SendToDisplay keeps the configured
 * number of lines, pads or cuts each to the width, records them as the last lines, hands them to
 * the sink and emits shown.
 */
#include "gui/pos/CustomerDisplay.h"

#include "core/accounts/Money.h"
#include "core/shell/Options.h"
#include "print/PrintOutput.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSerialPort>
#include <QStringEncoder>

// -- sinks -------------------------------------------------------------

MemoDisplaySink::MemoDisplaySink(QPlainTextEdit *memo)
    : m_memo(memo)
{ }

void MemoDisplaySink::show(const QStringList &lines)
{
    // The memo is held by a QPointer, so once the memo widget is deleted the pointer is null and
    // the text is dropped.
    if (m_memo)
        m_memo->setPlainText(lines.join(u'\n'));
}

PrinterDisplaySink::PrinterDisplaySink(const QString &printerName)
    : m_name(printerName)
{ }

PrinterDisplaySink::~PrinterDisplaySink() = default;

bool PrinterDisplaySink::isInstalled(const QString &name)
{
    return PrintOutput::PrinterOf(name).has_value();
}

void PrinterDisplaySink::show(const QStringList &lines)
{
    // Only an installed printer of exactly this name receives the text. A
    // display that is not installed shows nothing: the text must never end
    // up on whatever printer happens to be selected (the invoice printer).
    if (!isInstalled(m_name))
        return;
    // The QPrinter is made once and reused for every later text, while isInstalled is still
    // checked on each call.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        m_printer->setPrinterName(m_name);
    }
    QPainter painter;
    if (!painter.begin(m_printer.get()))
        return;
    // The baseline sits at the font's ascent so the text's top touches the page's top edge;
    // painter.end() finishes the job.
    painter.drawText(QPointF(0, painter.fontMetrics().ascent()), lines.join(QString()));
    painter.end();
}

// A baud of zero or less falls back to 9600.
SerialDisplaySink::SerialDisplaySink(const QString &portName, int baud)
    : m_portName(portName)
    , m_baud(baud > 0 ? baud : 9600)
{ }

SerialDisplaySink::~SerialDisplaySink() = default;

bool SerialDisplaySink::open()
{
    // An open port is reused; otherwise a new port replaces any earlier one, so a display plugged
    // in later is picked up on the next show.
    if (m_port && m_port->isOpen())
        return true;
    m_port = std::make_unique<QSerialPort>(m_portName);
    m_port->setBaudRate(m_baud);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    // Nothing is read back from the display; a failed open returns false and show skips the text.
    return m_port->open(QIODevice::WriteOnly);
}

QByteArray SerialDisplaySink::encode(const QStringList &lines)
{
    const QString text = lines.join(QStringLiteral("\r\n"));
    QStringEncoder encoder("windows-1256");
    // When the code page's encoder is not available the text is sent as Latin-1.
    QByteArray bytes = encoder.isValid() ? QByteArray(encoder(text)) : text.toLatin1();
    // The form feed comes first and no CR LF follows the last line: "AB","CD" gives 0x0C A B CR LF
    // C D.
    bytes.prepend('\x0C');
    return bytes;
}

void SerialDisplaySink::show(const QStringList &lines)
{
    // A display that is unplugged shows nothing; the sale goes on.
    if (!open())
        return;
    m_port->write(encode(lines));
    m_port->flush();
}

// -- the display ------------------------------------------------------

CustomerDisplay::CustomerDisplay(QObject *parent)
    : QObject(parent)
{ }

CustomerDisplay::~CustomerDisplay() = default;

CustomerDisplay::Config CustomerDisplay::configFromOptions()
{
    const Options &o = options();
    Config c;
    // Lines default to 2 and are clamped to 1..4; width defaults to 20 and is at least 1. Baud is
    // checked only by SerialDisplaySink.
    c.lines = qBound(1, o.number(QString::fromLatin1(DisplayKeys::Lines), 2), 4);
    c.chars = qMax(1, o.number(QString::fromLatin1(DisplayKeys::Chars), 20));
    c.printer = o.text(QString::fromLatin1(OptKey::PrinterDisplay)).trimmed();
    c.serialPort = o.text(QString::fromLatin1(DisplayKeys::SerialPort)).trimmed();
    c.baud = o.number(QString::fromLatin1(DisplayKeys::SerialBaud), 9600);
    return c;
}

void CustomerDisplay::configure(const Config &config)
{
    // Only a change of printer, port or baud rebuilds the sink; changing lines or width alone
    // keeps the open port or printer.
    const bool sameSink = config.printer == m_config.printer
        && config.serialPort == m_config.serialPort && config.baud == m_config.baud;
    m_config = config;
    m_config.lines = qBound(1, m_config.lines, 4);
    m_config.chars = qMax(1, m_config.chars);
    // The new sink is built by sink() on the next send.
    if (!sameSink)
        m_sink.reset();
    if (m_memo)
        m_memo->setVisible(memoActive());
}

void CustomerDisplay::setMemo(QPlainTextEdit *memo)
{
    m_memo = memo;
    // The memo sink captured the previous memo pointer, so it is dropped and rebuilt for the new
    // one.
    m_sink.reset();
    if (m_memo)
        m_memo->setVisible(memoActive());
}

bool CustomerDisplay::isMemoName(const QString &printerName)
{
    return printerName.trimmed().compare(QLatin1String(DisplayKeys::MemoName), Qt::CaseInsensitive)
        == 0;
}

bool CustomerDisplay::memoActive() const
{
    return isMemoName(m_config.printer);
}

DisplaySink *CustomerDisplay::sink()
{
    // The override wins even over the memo and is not owned, so configure and setMemo never reset
    // it.
    if (m_override)
        return m_override;
    if (!m_sink) {
        // With the memo active but no memo set, the sink gets a null memo and shows nothing, yet
        // the text still reaches lastLines and shown.
        if (memoActive())
            m_sink = std::make_unique<MemoDisplaySink>(m_memo);
        else if (!m_config.serialPort.isEmpty())
            m_sink = std::make_unique<SerialDisplaySink>(m_config.serialPort, m_config.baud);
        else if (!m_config.printer.isEmpty())
            m_sink = std::make_unique<PrinterDisplaySink>(m_config.printer);
    }
    // Null when nothing is configured; SendToDisplay then returns without touching m_last.
    return m_sink.get();
}

QString CustomerDisplay::fit(const QString &text, int width)
{
    if (width <= 0)
        return QString();
    // Width 5: "Bread and butter" gives "Bread", "Tea" gives "Tea" plus two blanks.
    return text.size() >= width ? text.left(width) : text.leftJustified(width, u' ');
}

void CustomerDisplay::SendToDisplay(const QString &line1, const QString &line2,
                                    const QString &line3, const QString &line4)
{
    QStringList lines{line1, line2, line3, line4};
    // With 2 configured lines, line3 and line4 are dropped even when not empty.
    lines = lines.mid(0, m_config.lines);
    DisplaySink *target = sink();
    if (!target)
        return; // no display configured
    for (QString &line : lines)
        line = fit(line, m_config.chars);
    // Recorded before show, so lastLines holds what the sink was given even if the printer or port
    // then fails.
    m_last = lines;
    target->show(lines);
    emit shown(lines);
}

void CustomerDisplay::SendLineToDisplay(const QString &text)
{
    SendToDisplay(text, QString(), QString(), QString());
}

QString CustomerDisplay::itemLine(const QString &description, double quantity, double rate,
                                  int decimals, int width)
{
    // A negative decimal count is treated as zero.
    const QString price = Money::format(rate, qMax(0, decimals));
    QString amount = QString::number(quantity, 'f', 2);
    // Quantity 2 gives "2.00", shown as "2"; 1.5 stays "1.50".
    if (amount.endsWith(QLatin1String(".00")))
        amount.chop(3);
    const QString right = amount + QStringLiteral("x ") + price;
    // Width 20 with right "2x 3.50" (7 chars) leaves room 12: 12 + 1 + 7 = 20. When right is wider
    // than width - 1, room is 0 and SendToDisplay's fit cuts the result.
    const int room = qMax(0, width - int(right.size()) - 1);
    return fit(description, room) + u' ' + right;
}

QString CustomerDisplay::totalLine(const QString &totalText, int width)
{
    QString line = QStringLiteral("Total: ") + totalText;
    // The "!!!!" text is returned at exactly width as well, since the test is >=.
    if (line.size() >= width)
        return QStringLiteral("Total: !!!!");
    const int colon = line.indexOf(u':');
    // Blanks go after the colon, before the prefix's own space: width 20 with "125.00" gives
    // "Total:", 7 blanks, then " 125.00".
    line.insert(colon + 1, QString(width - line.size(), u' '));
    return line;
}

void CustomerDisplay::DisplayText(const QString &description, double quantity, double rate,
                                  const QString &totalText, int decimals)
{
    // Lines three and four go empty; a four-line display shows them as blanks.
    SendToDisplay(itemLine(description, quantity, rate, decimals, m_config.chars),
                  totalLine(totalText, m_config.chars), QString(), QString());
}
