#include "app/hdrtimelinedockwidget.h"

#include "app/hdrmainwindow.h"
#include "core/MP_calc.h"
#include "engine/foundation_folders.h"
#include "engine/hdrprogresswindow.h"
#include "gui/hdrdialogs.h"
#include "gui/hdrpixmapcreator.h"
#include "panels/hdrexposurelabel.h"
#include "windows/hdroptionswindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

HDRTimelineDockWidget::FreeSpaceProbe s_FreeSpaceProbe;

constexpr int kThumbnailWidth = 160;
constexpr int kThumbnailHeight = 120;
constexpr int kButtonSize = 24;
constexpr unsigned kPruneCategory = 17;

// A 24 x 24 button of an entry with its theme icon and tool tip.
QPushButton* EntryButton(QWidget* parent, const char* icon, const QString& text)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setCheckable(false);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setToolTip(QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"));
    return button;
}

// A free name beside `folder` to move it to while the folders above are renumbered;
// not of the form "temp%d", so it never counts as an undo folder.
QString AsideName(const QString& folder)
{
    QString aside = folder + QStringLiteral(".deleted");
    for (int n = 1; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = folder + QStringLiteral(".deleted%1").arg(n);
    return aside;
}

bool Exists(const QString& path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

} // namespace

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(640);
    setFixedHeight(193);

    m_pRowWidget = new QWidget;
    m_pRowLayout = new QHBoxLayout(m_pRowWidget);
    m_pRowLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pRowLayout->setContentsMargins(10, 20, 10, 0);
    m_pScrollArea = new QScrollArea;
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->setWidget(m_pRowWidget);
    m_pScrollArea->setWidgetResizable(true);
    setWidget(m_pScrollArea);

    // Room for 100 entries: a hint, not a limit.
    m_vLabels.reserve(100);
    m_vLoadButtons.reserve(100);
    m_vDeleteButtons.reserve(100);
    m_vGroupBoxes.reserve(100);
    m_iLastIndex = -1;
    m_strTitle = title;
    SetTitle();
    m_bKeepEntries = false;
}

HDRTimelineDockWidget::~HDRTimelineDockWidget() = default;

void HDRTimelineDockWidget::SetFreeSpaceProbe(FreeSpaceProbe probe) { s_FreeSpaceProbe = std::move(probe); }

QString HDRTimelineDockWidget::Folder(int k) const
{
    return m_pHost ? m_pHost->UndoFolder(k) : Helper::GetUserFolder() + QStringLiteral("/temp%1").arg(k);
}

double HDRTimelineDockWidget::FreeSpaceInGB() const
{
    // The user folder is the one holding the undo folders.
    const QString userFolder = QFileInfo(Folder(0)).absolutePath();
    if (s_FreeSpaceProbe)
        return s_FreeSpaceProbe(userFolder);
    double total = -1.0, freeSpace = -1.0;
    MP_UI_GetDiskSpaceInformationInGB(QFile::encodeName(userFolder).constData(), &total, &freeSpace);
    return freeSpace;
}

QString HDRTimelineDockWidget::ThumbnailToolTip(const QString& title, const QString& folder)
{
    QString picture = folder + QStringLiteral("/undo.png");
    if (!QFileInfo::exists(picture))
        picture = folder + QStringLiteral("/undo.jpg");
    // Title and path are text, not markup: a date or a folder name with "<", "&" or a
    // quote must neither break the tool tip nor change what it shows. The rich-text
    // reader takes an attribute as it stands (no entities), so the picture is named by
    // its percent-encoded file address, which holds no quote, "<", ">" or space.
    const QString source =
        QUrl::fromLocalFile(picture).toString(QUrl::FullyEncoded).replace(QLatin1Char('\''), QStringLiteral("%27"));
    return QStringLiteral("<H3>") + title.toHtmlEscaped() + QStringLiteral("<br/>") + QStringLiteral("</H3>") +
           QStringLiteral("<img src = '") + source + QStringLiteral("'") + QStringLiteral(">");
}

// --- entries ---------------------------------------------------------------------------------------

void HDRTimelineDockWidget::AddItem(unsigned short* rgb48, int width, int height, int index, QString title,
                                    bool updateTitle)
{
    auto* box = new QGroupBox(title, m_pRowWidget);
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(1, 1, 1, 1);
    boxLayout->setSpacing(4);
    m_pRowLayout->addWidget(box, 0);
    m_vGroupBoxes.append(box);

    auto* label = new HDRExposureLabel(box);
    label->SetFixedSize(kThumbnailWidth, kThumbnailHeight);
    label->SetChecked(false);
    // A press on a thumbnail changes nothing: only the dock selects entries, also on
    // one without picture.
    label->m_iBorderWidth = 2;
    label->m_bClickLocked = true;
    label->m_bKeepChecked = true;
    boxLayout->addWidget(label);

    // The picture is converted into an image of its own; without memory for it the
    // entry stays without picture and tool tip.
    QImage image;
    if (rgb48 && width > 0 && height > 0)
        image = QImage(width, height, QImage::Format_ARGB32);
    if (!image.isNull() && image.bytesPerLine() == qsizetype(width) * 4) {
        MP_UI_ConvertRGB48toARGB8888(width, height, rgb48, reinterpret_cast<uint32_t*>(image.bits()));
        HDRPixmapCreator creator(&image);
        label->setPixmap(creator.m_Pixmap);
        label->setScaledContents(true);
        label->setToolTip(ThumbnailToolTip(title, Folder(index)));
    }
    m_vLabels.append(label);

    auto* buttons = new QVBoxLayout;
    QPushButton* load = EntryButton(box, "TimelineLoad", tr("tooltip Timeline-Punkt einladen"));
    buttons->addWidget(load, 0, Qt::AlignHCenter | Qt::AlignTop);
    QPushButton* remove = EntryButton(box, "TimelineDelete", tr("tooltip Timeline-Punkt löschen"));
    buttons->addWidget(remove, 0, Qt::AlignHCenter | Qt::AlignBottom);
    boxLayout->addLayout(buttons);
    connect(load, &QPushButton::clicked, this, &HDRTimelineDockWidget::loadButtonClicked);
    connect(remove, &QPushButton::clicked, this, &HDRTimelineDockWidget::deleteButtonClicked);
    m_vLoadButtons.append(load);
    m_vDeleteButtons.append(remove);

    SetAllUnselected();
    label->SetChecked(true);

    // Pending events are handled once so that the row is laid out before it scrolls to
    // the newest entry. The caller is in the middle of taking an undo point or restoring
    // a timeline: the application's input filter holds user input back meanwhile, so no
    // click or shortcut starts another restore or deletes an entry from under it.
    m_pRowWidget->adjustSize();
    const int blocked = MP_UI_GetBlockUserMode();
    MP_UI_SetBlockUserMode(1);
    QCoreApplication::processEvents();
    MP_UI_SetBlockUserMode(blocked);
    m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());

    m_iLastIndex = index;
    if (updateTitle)
        SetTitle();
}

void HDRTimelineDockWidget::RemoveEntryWidgets(int k)
{
    QGroupBox* box = m_vGroupBoxes.at(k);
    m_pRowLayout->removeWidget(box);
    box->hide();
    // Later: the entry's own delete button may be the one whose click runs this.
    box->deleteLater();
    m_vLabels.remove(k);
    m_vLoadButtons.remove(k);
    m_vDeleteButtons.remove(k);
    m_vGroupBoxes.remove(k);
}

void HDRTimelineDockWidget::ShowFolderMessage(const QString& text, const QString& folder)
{
    HDRMessageBox box(this, QMessageBox::Warning, tr("Löschen eines Undo-Punktes"),
                      text.arg(QDir::toNativeSeparators(folder)), QString(), tr("Ok"));
    // A folder name is shown as it is, never read as markup.
    box.setTextFormat(Qt::PlainText);
    HDRMainWindow::RunMessageBox(box);
}

bool HDRTimelineDockWidget::DeleteEntry(int index)
{
    if (index < 0 || index >= GetEntryAmount())
        return false;
    const int last = m_iLastIndex;
    const QString refused =
        tr("Der Undo-Ordner %1 konnte nicht umbenannt werden. Der Undo-Punkt wurde nicht gelöscht.");
    // The folder goes aside first, then the folders above move down one number each.
    // Every step can be taken back until the folder aside is deleted, so a folder that
    // cannot be moved leaves entries and folders as they were. A missing folder has
    // nothing to move: its entry had no folder and the entry taking its place has none.
    const QString folder = Folder(index);
    QString aside;
    if (Exists(folder)) {
        aside = AsideName(folder);
        if (!QDir().rename(folder, aside)) {
            ShowFolderMessage(refused, folder);
            return false;
        }
    }
    QVector<int> moved; // h: folder h + 1 became folder h
    for (int h = index; h < last; ++h) {
        const QString from = Folder(h + 1);
        if (!Exists(from))
            continue;
        if (QDir().rename(from, Folder(h))) {
            moved.append(h);
            continue;
        }
        for (int i = int(moved.size()) - 1; i >= 0; --i)
            QDir().rename(Folder(moved[i]), Folder(moved[i] + 1));
        if (!aside.isEmpty())
            QDir().rename(aside, folder);
        ShowFolderMessage(refused, from);
        return false;
    }
    if (!aside.isEmpty() && !HDRMainWindow::removeDir(aside))
        ShowFolderMessage(tr("Der Undo-Ordner %1 konnte nicht vollständig gelöscht werden."), aside);

    RemoveEntryWidgets(index);
    // The thumbnails above now show the folders one number lower: their tool tips
    // name the pictures there.
    for (int k = index; k < GetEntryAmount(); ++k)
        if (!m_vLabels[k]->toolTip().isEmpty())
            m_vLabels[k]->setToolTip(ThumbnailToolTip(m_vGroupBoxes[k]->title(), Folder(k)));

    if (m_pHost)
        m_pHost->setUndoLevel(m_pHost->UndoLevel() - 1);
    m_iLastIndex -= 1;
    SetTitle();
    if (m_pHost)
        m_pHost->SetTimelineVisibleByEntryAmount();
    return true;
}

void HDRTimelineDockWidget::DeleteItem(int index) { DeleteEntry(index); }

void HDRTimelineDockWidget::Reset()
{
    if (!m_bKeepEntries)
        while (GetEntryAmount() > 0)
            RemoveEntryWidgets(GetEntryAmount() - 1);
    m_iLastIndex = -1;
    m_bKeepEntries = false;
    SetTitle();
}

void HDRTimelineDockWidget::SetAllUnselected()
{
    for (HDRExposureLabel* label : std::as_const(m_vLabels))
        label->SetChecked(false);
}

void HDRTimelineDockWidget::SetSelectedByIndex(int index)
{
    if (HDRExposureLabel* label = m_vLabels.value(index))
        label->SetChecked(true);
}

void HDRTimelineDockWidget::SetDefaultSizing(bool adjust)
{
    if (isFloating() && adjust)
        resize(sizeHint());
}

// --- title and disk use ------------------------------------------------------------------------------

void HDRTimelineDockWidget::SetTitle()
{
    QString title = m_strTitle;
    const int entries = GetEntryAmount();
    if (entries > 0) {
        title += QString::asprintf(" - %d ", entries) + (entries == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge"));
        const double used = GetUsedHDDMemoryInGB();
        if (used > 0.0)
            title += QString::asprintf(" - %.2f GB ", double(float(used)));
        const double freeSpace = FreeSpaceInGB();
        if (freeSpace >= 0.0)
            title += QString::asprintf("(%.2f GB ", double(float(freeSpace))) + tr("verfügbar") + QStringLiteral(")");
    }
    setWindowTitle(title);
}

double HDRTimelineDockWidget::GetUsedHDDMemoryInGB() const
{
    if (m_iLastIndex < 0)
        return -1.0 / 1073741824.0;
    double sum = -1.0;
    for (int i = 0; i <= m_iLastIndex; ++i) {
        // Links are not followed: what they point at is not the undo folder's.
        QDirIterator it(Folder(i), QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            sum += double(it.fileInfo().size());
        }
    }
    return sum / 1024.0 / 1048576.0;
}

int HDRTimelineDockWidget::GetAutoDeleteAmount(int maxEntries, double minFreeGB)
{
    const double used = GetUsedHDDMemoryInGB();
    const double freeSpace = FreeSpaceInGB();
    const int last = m_iLastIndex;
    if (used <= 0.0 || freeSpace <= 0.0 || last <= 0 || (freeSpace >= minFreeGB && last < maxEntries))
        return -1;
    const int excess = last >= maxEntries ? last - maxEntries + 1 : 0;
    int space = 0;
    if (freeSpace < minFreeGB) {
        // How many undo points of average size cover the shortfall (kept inside int).
        const double points = (minFreeGB - freeSpace) / (used / double(last + 1));
        space = int(std::min(points, double(INT_MAX)));
    }
    return MP_imax(excess, space);
}

void HDRTimelineDockWidget::AutoDeleteCheck(int maxEntries, double minFreeGB, int amount)
{
    if (amount < 1)
        return;
    int deleted = 0;
    for (;;) {
        const double used = GetUsedHDDMemoryInGB();
        const double freeSpace = FreeSpaceInGB();
        if (used <= 0.0 || freeSpace <= 0.0)
            break;
        if (freeSpace < minFreeGB) {
            if (m_iLastIndex <= 0)
                break;
        } else if (m_iLastIndex < maxEntries || m_iLastIndex <= 0) {
            break;
        }
        // A folder that cannot be renumbered stops the pruning (it was reported).
        if (!DeleteEntry(0))
            break;
        ++deleted;
        HDRProgressThread::AddMessage(kPruneCategory, float(deleted) / float(amount));
    }
    HDRProgressThread::AddMessage(kPruneCategory, 1.0f);
}

// --- buttons and events -------------------------------------------------------------------------------

void HDRTimelineDockWidget::loadButtonClicked()
{
    const int position = int(m_vLoadButtons.indexOf(qobject_cast<QPushButton*>(sender())));
    if (!m_pHost)
        return;
    // Edits since the last undo point are kept as an undo point of their own first;
    // it is appended and does not move the clicked entry.
    if (m_pHost->EditCount() > 3)
        m_pHost->SaveUndo();
    if (position < 0)
        return;
    m_bKeepEntries = true;
    m_pHost->RestoreTimeline(position);
    // The flag is for the reset inside this restore only; a restore that did not reach
    // it must not make a later reset (another project, closing) keep these entries.
    m_bKeepEntries = false;
    SetAllUnselected();
    SetSelectedByIndex(position);
}

void HDRTimelineDockWidget::deleteButtonClicked()
{
    const int position = int(m_vDeleteButtons.indexOf(qobject_cast<QPushButton*>(sender())));
    if (position < 0)
        return;
    if (g_pOptionsWindow && g_pOptionsWindow->m_pAutoSafeBoxCheckBox &&
        g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Löschen eines Undo-Punktes"),
                          tr("Soll dieser Undo-Punkt wirklich gelöscht werden?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.setModal(true);
        HDRMainWindow::RunMessageBox(box);
        if (!box.YesClicked())
            return;
    }
    DeleteEntry(position);
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent* event)
{
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

void HDRTimelineDockWidget::showEvent(QShowEvent* event) { QWidget::showEvent(event); }
