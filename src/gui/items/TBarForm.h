#pragma once

#include "core/items/Labels.h"
#include "print/LabelSheet.h"

#include <QDialog>
#include <QPoint>

#include <functional>
#include <memory>

class QPrinter;

namespace Ui {
class LabelDesignPanel;
class LabelSettingsPanel;
class TBarForm;
} // namespace Ui

// The label window: one barcode label of the current item (or of a
// password), its settings, and the A4 sheet of identical labels in
// columns and rows. The settings live in the label settings file of the
// data folder: read when the window opens, written when it closes, when
// the page design is confirmed and when a sheet is printed.
class TBarForm : public QDialog
{
    Q_OBJECT
public:
    explicit TBarForm(QWidget *parent = nullptr);
    ~TBarForm() override;

    // The settings file (default: the one of the data folder).
    void setSettingsPath(const QString &path);
    QString settingsPath() const;

    // The label source: the item's code and the text under the bars.
    void setItem(const QString &code, const QString &lowerText);
    // Opens for an item: the code comes from the item (its field and the
    // language choice hidden), the readable code shown with the bars.
    void showForItem(const QString &code, const QString &lowerText);
    // Opens for a password: the readable code and the language hidden.
    void showForPassword(const QString &password);

    // Open for an item (not for a password).
    bool isItemMode() const { return m_itemMode; }

    LabelContent content() const;
    Labels::Settings settings() const;
    Print::Report sheetReport() const;
    QImage labelImage() const { return m_image; }
    // The label is drawn again from the controls.
    void render();

    // -- the window's operations
    void PrintBtnClick();
    void PdfBtnClick();
    void SetupBtnClick();
    void DesignBtnClick();
    void DesignOkBtnClick();
    void DesignCancelBtnClick();
    void RSpnChange();

    // Test seam: called with the sheet a preview would show; the preview
    // itself is not shown while a hook is set.
    using PreviewHook = std::function<void(const Print::Report &)>;
    static void setPreviewHook(PreviewHook hook);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void build();
    void retranslate();
    void loadSettings();
    void saveSettings();
    void applySettings(const Labels::Settings &s);
    void checkWeight();

    QString m_settingsPath;
    Labels::Settings m_settings; // the sheet's page and what the file holds
    QImage m_image;
    bool m_showCode = true;
    bool m_itemMode = false;
    bool m_applying = false;
    QPoint m_dragFrom;
    QPrinter *m_printer = nullptr; // the label sheet's printer ("S")

    std::unique_ptr<Ui::TBarForm> m_ui;
    Ui::LabelSettingsPanel *m_fields = nullptr; // the form of the settings panel
    Ui::LabelDesignPanel *m_design = nullptr;   // the form of the page design panel
};
