/*
 * Declares the dialog bases. HDRInfoDialog's help column is optional, so its getters return null
 * until CreateInfoArea() has run. Widgets added to GetLayout() after that call land to the right
 * of the help column.
 */
#pragma once
// The application's dialog bases: HDRInfoDialog (window-modal, sized by its
// content, with an optional help column), the two-button message box
// HDRMessageBox, the one-line input dialog HDRInputDialog and _QTextBrowser, a
// text browser without context menu.

#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTextBrowser>

class QHBoxLayout;
class QVBoxLayout;
class QPushButton;

class _QTextBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit _QTextBrowser(QWidget* parent);
    ~_QTextBrowser() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

class HDRInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HDRInfoDialog(QWidget* parent);
    ~HDRInfoDialog() override;

    void CreateInfoArea();
    void Resize(bool center);

    QHBoxLayout* GetLayout() const { return m_pLayout; }
    QPushButton* GetInfoButton() const { return m_pInfoButton; }
    _QTextBrowser* GetInfoBrowser() const { return m_pInfoBrowser; }

signals:
    // Emitted with the help button's new state on each click; CreateInfoArea connects it to the
    // main window's show-info hand-over.
    void showInfo(bool bShow);

public slots:
    // Overrides QDialog::done so the help button's state is stored whichever way the dialog
    // closes.
    void done(int r) override;

protected slots:
    void infoButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

    // The dialog's main row, made in the constructor; the other three stay null until
    // CreateInfoArea().
    QHBoxLayout* m_pLayout = nullptr;
    QVBoxLayout* m_pInfoLayout = nullptr;
    QPushButton* m_pInfoButton = nullptr;
    _QTextBrowser* m_pInfoBrowser = nullptr;
};

class HDRMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                  const QString& yesText, const QString& noText);
    ~HDRMessageBox() override;

    bool YesClicked() const;
    void SetYesIsStandardButton();

    // Either may be null: the Yes button exists only for a non-empty yes text.
    QPushButton* GetYesButton() const { return m_pYesButton; }
    QPushButton* GetNoButton() const { return m_pNoButton; }

private:
    QPushButton* m_pYesButton = nullptr;
    QPushButton* m_pNoButton = nullptr;
};

class HDRInputDialog : public QInputDialog
{
    Q_OBJECT
public:
    HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                   const QString& okText, const QString& cancelText);
    ~HDRInputDialog() override;
};
