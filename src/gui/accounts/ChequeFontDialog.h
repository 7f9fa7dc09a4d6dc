#pragma once

#include <QFont>

class QWidget;

// The font chooser of the cheque designer. Like MsgBox, a test queues the
// next answers instead of seeing the dialog. With nothing queued and
// QARVEL_MSGBOX_AUTOANSWER set, the chooser is cancelled unseen.
class ChequeFontDialog
{
public:
    // True when a font was chosen; `font` is then the chosen one.
    static bool choose(QWidget *parent, QFont &font);

    // -- test seam
    static void queueFont(const QFont &font);
    static void queueCancel();
    static void clearQueue();
    // How many times a font was asked for.
    static int asked();
};
