#include "gui/QtPlatform.h"

#include "gui/AvviaProgramma.h"
#include "gui/Binder.h"
#include "gui/Convert.h"
#include "gui/Dialogs.h"
#include "gui/DocumentPrinter.h"
#include "gui/FormWindow.h"
#include "gui/HelpViewer.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/HeadlessPlatform.h"
#include "ui/Help.h"
#include "ui/Menu.h"
#include "ui/Platform.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QFontDialog>
#include <QIcon>
#include <QInputDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <set>
#include <fstream>

namespace gui {

// Watches the whole application's input: notes Esc while the program has the focus,
// and while the program polls Esc in a calculation keeps the user's clicks and keys
// back, handing them over when the program yields for real, as the system's queue did.
class InputGate : public QObject {
public:
    bool escPressed = false;
    bool holding = false;

    void Release() {
        auto held = std::move(held_);
        held_.clear();
        for (auto& [receiver, event] : held) {
            if (!receiver) continue;
            released_.insert(event.get());
            QCoreApplication::postEvent(receiver, event.release());
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // An access key or a menu's shortcut: the screen matches the key before it reaches the
        // window, and hands the control or the menu entry that event instead. It waits with the
        // clicks, as the key it stands for would.
        if (event->type() == QEvent::Shortcut) {
            released_.erase(event);
            return Hold(watched, event);
        }
        // Input reaches a window first and its widgets after: looked at there, each key
        // press is seen once, however far it then travels up the widgets.
        if (!watched->isWindowType()) return false;
        // An event handed over after a poll was seen by that poll already.
        bool seen = released_.erase(event) > 0;
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!seen && key->key() == Qt::Key_Escape && !key->isAutoRepeat() &&
                QGuiApplication::applicationState() == Qt::ApplicationActive)
                escPressed = true;
            [[fallthrough]];
        }
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return Hold(watched, event);
        case QEvent::MouseMove:
            return holding;
        default:
            return false;
        }
    }

private:
    bool Hold(QObject* receiver, const QEvent* event) {
        if (!holding) return false;
        held_.emplace_back(QPointer<QObject>(receiver), std::unique_ptr<QEvent>(event->clone()));
        return true;
    }

    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
    std::set<const QEvent*> released_;
};

namespace {
int dummyArgc = 1;

// The system the windows were drawn for put a check box's caption 4 pixels from its box:
// Qt's wider gap would take the last letters of captions drawn to fit.
class CaptionRoomStyle : public QProxyStyle {
public:
    explicit CaptionRoomStyle(QStyle* base) : QProxyStyle(base) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing) return 4;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    // Alt pressed and let go alone takes the keyboard to the menu bar, as on that system,
    // whatever the desktop's style: the arrows then walk the menu titles.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
    // The title the keyboard stands on in a menu bar shows lit, as an open one does: the
    // style lights a title only while its menu is down.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuBarItem && widget && widget->hasFocus() && (option->state & State_Selected) &&
            !(option->state & State_Sunken))
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem lit(*item);
                lit.state |= State_Sunken;
                return QProxyStyle::drawControl(element, &lit, painter, widget);
            }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // A list sorted in ascending order shows its heading's arrow pointing up, one in descending
    // order pointing down, as on that system: Qt's header hands the style the opposite mark.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_IndicatorHeaderArrow)
            if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
                header && header->sortIndicator != QStyleOptionHeader::None) {
                QStyleOptionHeader turned(*header);
                turned.sortIndicator = header->sortIndicator == QStyleOptionHeader::SortUp
                                           ? QStyleOptionHeader::SortDown
                                           : QStyleOptionHeader::SortUp;
                return QProxyStyle::drawPrimitive(element, &turned, painter, widget);
            }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

char dummyName[] = "Quintara11";
char* dummyArgv[] = {dummyName, nullptr};
} // namespace

QtPlatform::QtPlatform(int& argc, char** argv) {
    if (!QApplication::instance()) ownApp_ = std::make_unique<QApplication>(argc, argv);
    Setup();
}

QtPlatform::QtPlatform() {
    if (!QApplication::instance()) ownApp_ = std::make_unique<QApplication>(dummyArgc, dummyArgv);
    Setup();
}

void QtPlatform::Setup() {
    QApplication::setApplicationName(QStringLiteral("Quintara11"));
    // One look on every desktop, and one that honours the windows' own colours.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(new CaptionRoomStyle(fusion));
    // The program ends when its last form unloads, not when its last window hides.
    QApplication::setQuitOnLastWindowClosed(false);
    gate_ = std::make_unique<InputGate>();
    qApp->installEventFilter(gate_.get());
    segnoFuoco_ = std::make_unique<SegnoFuoco>();
    // The pictures of the buttons that name a common action come from the freely licensed
    // theme the install script puts on every machine, whatever the desktop's own theme.
    // Without a desktop (the offscreen screen, a bare window manager) Qt looks for themes in
    // its resources only.
    QStringList themes = QIcon::themeSearchPaths();
    for (const QString& dir : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                        QStandardPaths::LocateDirectory))
        if (!themes.contains(dir)) themes << dir;
    QIcon::setThemeSearchPaths(themes);
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) QIcon::setThemeName(QStringLiteral("Adwaita"));
    // Qt's own dialogs (print, open, save, the calendar) speak the program's language.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    translator_ = std::make_unique<QTranslator>();
    if (translator_->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator_.get());
    ui::SetTextMeasurer(&measurer_);
    // The printer object counts its positions from where this backend puts them on paper.
    ui::ThePrinter().SetDevice(DispositivoStampa(ui::ThePrinter().Device()));
}

QtPlatform::~QtPlatform() {
    for (auto& [timer, q] : timers_) delete q;
    timers_.clear();
    delete helpViewer_.data();
    renderer_.Clear();
    if (overrideCursor_) QGuiApplication::restoreOverrideCursor();
    if (qApp) qApp->removeEventFilter(gate_.get());
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    ui::SetTextMeasurer(nullptr);
}

int QtPlatform::Run() {
    if (ui::app().Forms().empty()) return 0;
    running_ = true;
    int rc = QApplication::exec();
    running_ = false;
    return rc;
}

QWidget* QtPlatform::DialogParent() const {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    // The dialog belongs to the window that asked, so that closing it gives that window the
    // focus back. Right after another dialog closes the system may name no active window yet,
    // or the main one, which would then come up over the window that asked.
    if (ui::Form* f = ui::app().DialogOwner())
        if (FormWindow* w = renderer_.FindWindow(*f); w && w->isVisible()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    for (ui::Form* f : ui::app().Forms())
        if (FormWindow* w = renderer_.FindWindow(*f); w && w->isVisible()) return w;
    return nullptr;
}

namespace {
// A dialog open over its owner. It shows the plain arrow even while a calculation shows the
// hourglass. Closed, it gives its owner the keyboard back: the window manager may hand it to
// another window (the main one, when the owner is a tool window), and then a control that
// refused its value and kept the focus would not hear the keys the user types next.
class DialogOpen {
public:
    explicit DialogOpen(QWidget* owner) : owner_(owner) { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~DialogOpen() {
        QGuiApplication::restoreOverrideCursor();
        if (!owner_ || !owner_->isVisible()) return;
        QWidget* window = owner_->window();
        // Another modal window still open over the owner keeps the keyboard.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) return;
        if (!window->isActiveWindow()) window->activateWindow();
    }
    DialogOpen(const DialogOpen&) = delete;
    DialogOpen& operator=(const DialogOpen&) = delete;
    QWidget* Owner() const { return owner_; }

private:
    QPointer<QWidget> owner_;
};
} // namespace

int QtPlatform::MsgBox(const std::string& prompt, int style, const std::string& title) {
    DialogOpen open(DialogParent());
    QMessageBox box(open.Owner());
    box.setWindowTitle(Q(title));
    box.setText(Q(prompt));
    switch (style & 0x70) {
    case ui::vbCritical: box.setIcon(QMessageBox::Critical); break;
    case ui::vbQuestion: box.setIcon(QMessageBox::Question); break;
    case ui::vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case ui::vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    auto buttons = MessageButtons(style);
    std::vector<QPushButton*> made;
    for (const auto& b : buttons) made.push_back(box.addButton(b.Text, QMessageBox::ActionRole));
    box.setDefaultButton(made[size_t(DefaultButtonIndex(style))]);
    int escape = EscapeAnswer(style);
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].Answer == escape) box.setEscapeButton(made[i]);
    // A set without a way out has no close box either.
    if (!escape) box.setWindowFlag(Qt::WindowCloseButtonHint, false);
    box.exec();
    for (size_t i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i]) return buttons[i].Answer;
    return escape ? escape : buttons[size_t(DefaultButtonIndex(style))].Answer;
}

std::string QtPlatform::InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    DialogOpen open(DialogParent());
    QInputDialog dialog(open.Owner());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(Q(title));
    dialog.setLabelText(Q(prompt));
    dialog.setTextValue(Q(defaultText));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annulla"));
    if (dialog.exec() != QDialog::Accepted) return "";
    return S(dialog.textValue());
}

namespace {

constexpr int cdlOFNOverwritePrompt = 2;
constexpr int cdlOFNFileMustExist = 4096;

// The file dialog's list in Italian: Qt's file model writes the kind of a folder, sizes and
// dates in the system's language, which without a system locale is English.
class ItalianFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid()) return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QLocale italian;
        switch (index.column()) {
        case 1: return files->isDir(source) ? QVariant(QString()) : QVariant(italian.formattedDataSize(files->size(source)));
        case 2:
            if (files->isDir(source)) return QStringLiteral("Cartella");
            break;
        case 3: return italian.toString(files->lastModified(source), QLocale::ShortFormat);
        default: break;
        }
        return QIdentityProxyModel::data(index, role);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        static const char* const names[] = {"Nome", "Dimensione", "Tipo", "Ultima modifica"};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
            return QString::fromUtf8(names[section]);
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
};

// Wider by what the columns of the list ask beyond what it shows, as far as the screen allows.
void AllargaPerINomi(QFileDialog& dialog, QTreeView& details) {
    QHeaderView* header = details.header();
    int chiesta = 0;
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c))
            chiesta += std::max(static_cast<QAbstractItemView&>(details).sizeHintForColumn(c), header->sectionSizeHint(c));
    const int manca = chiesta - details.viewport()->width();
    if (manca <= 0) return;
    const QRect schermo = dialog.screen() ? dialog.screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const int larghezza = std::min(dialog.width() + manca + 4, schermo.width() - 20);
    if (larghezza <= dialog.width()) return;
    dialog.resize(larghezza, dialog.height());
    // Grown to the right, a dialog centred over its window may run past the screen's edge and
    // cut the names there again: it comes back inside.
    const QRect cornice = dialog.frameGeometry();
    const QRect dentro = HelpViewer::FitFrame(cornice, schermo);
    if (dentro.topLeft() != cornice.topLeft()) dialog.move(dentro.topLeft());
}

std::string RunFileDialog(QWidget* parent, const ui::FileDialogRequest& r, bool save) {
    DialogOpen open(parent);
    QString dir = Q(r.InitDir);
    if (dir.isEmpty() && !r.FileName.empty()) dir = QFileInfo(Q(r.FileName)).absolutePath();
    QFileDialog dialog(parent, Q(r.DialogTitle), dir);
    // Qt's own dialog keeps the filters exactly as given on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setProxyModel(new ItalianFileModel(&dialog));
    // A file's size, kind and date are shown whole ("Sconosciuto", not "Sco…uto"; "Dimensione"):
    // those columns take the width of their texts and headings, the name the rest.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < header->count(); ++c) header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
        // Once the folder is read, the dialog grows (within the screen) until every name has
        // its room beside those details: "Datiambi.dat", not "Dati....dat". The folder's rows
        // and details come in bursts, one signal a file in a large folder: each restarts one
        // timer, and the columns are measured once the burst is over.
        auto* misura = new QTimer(&dialog);
        misura->setSingleShot(true);
        misura->setInterval(50);
        QObject::connect(misura, &QTimer::timeout, &dialog, [&dialog, details] { AllargaPerINomi(dialog, *details); });
        const auto allarga = [misura] { misura->start(); };
        QObject::connect(dialog.proxyModel(), &QAbstractItemModel::rowsInserted, &dialog, allarga);
        QObject::connect(dialog.proxyModel(), &QAbstractItemModel::layoutChanged, &dialog, allarga);
        // A file's size, kind and date may come after its name, read apart on a busy machine:
        // the details' columns widen then, and the names need their room again.
        QObject::connect(dialog.proxyModel(), &QAbstractItemModel::dataChanged, &dialog, allarga);
        allarga();
    }
    QStringList filters = NameFilters(r.Filter);
    dialog.setNameFilters(filters);
    int index = r.FilterIndex >= 1 && r.FilterIndex <= filters.size() ? r.FilterIndex - 1 : 0;
    dialog.selectNameFilter(filters[index]);
    if (!r.FileName.empty()) dialog.selectFile(QFileInfo(Q(r.FileName)).fileName());
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A name typed without an extension takes the one of the filter shown ("kerrow"
        // under "File CSV (*.Csv)" is saved as "kerrow.csv"), else the request's own.
        auto suffix = [&, filters](const QString& chosen) {
            const QString own = FilterSuffix(r.Filter, int(filters.indexOf(chosen)));
            dialog.setDefaultSuffix(!own.isEmpty() ? own : Q(r.DefaultExt));
        };
        suffix(filters[index]);
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, suffix);
        if (!(r.Flags & cdlOFNOverwritePrompt)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(r.Flags & cdlOFNFileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
    return S(QDir::toNativeSeparators(dialog.selectedFiles().first()));
}

} // namespace

std::string QtPlatform::ShowOpen(const ui::FileDialogRequest& request) { return RunFileDialog(DialogParent(), request, false); }

std::string QtPlatform::ShowSave(const ui::FileDialogRequest& request) { return RunFileDialog(DialogParent(), request, true); }

bool QtPlatform::ShowColor(ui::Color& color) {
    DialogOpen open(DialogParent());
    QColor chosen = QColorDialog::getColor(ToQColor(color), open.Owner());
    if (!chosen.isValid()) return false;
    color = FromQColor(chosen);
    return true;
}

bool QtPlatform::ShowFont(ui::Font& font, const std::string& title) {
    DialogOpen open(DialogParent());
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, ToQFont(font), open.Owner(), Q(title));
    if (!ok) return false;
    font = FromQFont(chosen);
    return true;
}

QtPlatform::FileState QtPlatform::StateOf(const std::string& path) {
    std::error_code ec;
    FileState state;
    state.Exists = std::filesystem::exists(path, ec);
    if (!state.Exists) return state;
    state.Time = std::filesystem::last_write_time(path, ec);
    state.Size = std::filesystem::file_size(path, ec);
    return state;
}

std::string QtPlatform::ProposedPdf(const std::string& documentName, bool besideLast) const {
    QString folder;
    if (!lastPdf_.empty()) folder = QFileInfo(Q(lastPdf_)).absolutePath();
    // A print with no dialog goes beside the last file or nowhere: where that folder has gone the
    // write fails and says so, rather than land in a folder the user never chose.
    if (folder.isEmpty() || (!besideLast && !QFileInfo(folder).isDir())) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    }
    const QWidget* parent = DialogParent();
    QString title = parent ? parent->window()->windowTitle() : QString();
    if (title.trimmed().isEmpty()) title = Q(documentName);
    return S(NewPdfPath(folder, title, QDateTime::currentDateTime()));
}

bool QtPlatform::ShowPrinter(ui::PrinterDialogRequest& request) {
    DialogOpen open(DialogParent());
    QPrinter printer(QPrinter::HighResolution);
    if (!printerName_.empty()) printer.setPrinterName(Q(printerName_));
    // The dialog proposes a file of a new name, by the rule of every print to PDF: on the file
    // printer when that was the last one chosen (or the only one there is), else in the file box
    // that the file printer takes when the user picks it, where Qt would put a name of its own.
    const QString proposed = Q(ProposedPdf(""));
    const bool onFile = printToFile_ || (!printerChosen_ && QPrinterInfo::availablePrinterNames().isEmpty());
    if (onFile) ProposePdfFile(printer, S(proposed));
    printer.setCopyCount(std::max(1, request.Copies));
    printer.setPageOrientation(request.Orientation == ui::vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, open.Owner());
    if (auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
        if (!onFile) box->setText(proposed);
        // Qt's box shows only the tail of a long name: it is made wide enough for the whole path
        // proposed, its folder and the window's title at its start, as far as the screen allows.
        const QScreen* screen = open.Owner() ? open.Owner()->screen() : QGuiApplication::primaryScreen();
        const int room = screen ? screen->availableGeometry().width() * 3 / 4 : 1200;
        box->setMinimumWidth(std::min(room, box->fontMetrics().horizontalAdvance(proposed) + 24));
    }
    // One of the program's own files named in the file box is refused before Qt's own question whether
    // to replace it: told, the dialog stays open for another name. Then Qt's checks go on as ever.
    if (auto* pulsanti = dialog.findChild<QDialogButtonBox*>()) {
        QLineEdit* nome = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        QObject::disconnect(pulsanti, SIGNAL(accepted()), &dialog, nullptr);
        QObject::connect(pulsanti, &QDialogButtonBox::accepted, &dialog, [this, &dialog, nome] {
            if (nome && nome->isEnabled())
                if (const std::string rifiuto = ui::RifiutoStampaSuFile(S(nome->text())); !rifiuto.empty()) {
                    MsgBox(rifiuto, ui::vbCritical, "Errore");
                    return;
                }
            if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields")) dialog.accept();
        });
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    printerChosen_ = true;
    printerName_ = S(printer.printerName());
    printToFile_ = printer.outputFormat() == QPrinter::PdfFormat;
    dialogFile_.reset();
    if (printToFile_) {
        const std::string file = S(printer.outputFileName());
        dialogFile_ = DialogFile{file, StateOf(file)};
        lastPdf_ = file;
    }
    request.Copies = printer.copyCount();
    request.Orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? ui::vbPRORLandscape : ui::vbPRORPortrait;
    request.DeviceName = printToFile_ ? "PDF" : printerName_;
    return true;
}

std::string QtPlatform::TakeDialogFile() {
    if (!dialogFile_) return "";
    const DialogFile chosen = *dialogFile_;
    dialogFile_.reset();
    return StateOf(chosen.Path) == chosen.State ? chosen.Path : "";
}

std::string QtPlatform::AskPdfFile(const std::string& documentName) {
    ui::FileDialogRequest r;
    r.DialogTitle = "Salva la stampa come PDF";
    r.Filter = "Documento PDF (*.pdf)|*.pdf";
    r.DefaultExt = "pdf";
    r.Flags = cdlOFNOverwritePrompt;
    r.FileName = ProposedPdf(documentName);
    r.InitDir = S(QFileInfo(Q(r.FileName)).absolutePath());
    return ShowSave(r);
}

void QtPlatform::Print(const ui::PrintDocument& document) {
    if (document.Pages.empty()) return;
    // Whatever named it (the print dialog, the save dialog of a machine without printers), a file of
    // the program's own is never the sheet's.
    const auto suFile = [this, &document](const std::string& file) {
        if (const std::string rifiuto = ui::RifiutoStampaSuFile(file); !rifiuto.empty()) {
            MsgBox(rifiuto, ui::vbCritical, "Errore");
            return;
        }
        WritePdf(document, file);
        lastPdf_ = file;
    };
    if (!pdfOutput_.empty()) {
        WritePdf(document, pdfOutput_);
        return;
    }
    if (printerChosen_ && printToFile_) {
        // The file the dialog named takes the print the dialog opened; a print with no dialog of
        // its own (the default printer being the file printer) gets a new name beside the last
        // file, never the name of a file that is there.
        std::string file = TakeDialogFile();
        if (file.empty()) file = ProposedPdf(document.Name, true);
        suFile(file);
        return;
    }
    QString name = Q(printerName_);
    if (name.isEmpty()) name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty() && !QPrinterInfo::availablePrinterNames().isEmpty())
        name = QPrinterInfo::availablePrinterNames().first();
    if (name.isEmpty()) {
        // No printer on this machine: the document becomes a PDF file of the user's choice.
        std::string file = AskPdfFile(document.Name);
        if (file.empty()) return;
        suFile(file);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(name);
    PrintTo(printer, document);
}

ui::Picture QtPlatform::FormImage(ui::Form& form) {
    FormWindow& window = renderer_.WindowFor(form);
    window.AdoptNewControls();
    window.SyncForm();
    // A handler that has just resized the form (a chart widened to the printer's page) left
    // its controls' new places for the loop to draw: the picture is taken after them.
    window.SyncControls();
    QWidget* client = window.Client();
    if (!window.isVisible()) {
        // A window never shown has no layout yet: give the client its size first.
        client->resize(std::max(1, ToPixels(form.ScaleWidth())), std::max(1, ToPixels(form.ScaleHeight())));
    }
    return FromQImage(SegnoFuoco::FotoSenzaAnello(*client).toImage());
}

void QtPlatform::SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(Q(text)); }

std::string QtPlatform::ClipboardText() { return S(QGuiApplication::clipboard()->text()); }

void QtPlatform::ShowHelp(const std::string& helpFile, const std::string& topic) {
    // Help is a folder of pages beside the program; without it, help is silently absent
    // here (the help command tells the user).
    std::string page = ui::HelpPage(helpFile, topic);
    if (page.empty()) return;
    if (!helpViewer_) helpViewer_ = new HelpViewer;
    helpViewer_->ShowPage(Q(page));
}

void QtPlatform::SetScreenMousePointer(int pointer) {
    pointer_ = pointer;
    if (pointer == ui::vbDefault) {
        if (overrideCursor_) QGuiApplication::restoreOverrideCursor();
        overrideCursor_ = false;
        return;
    }
    QCursor cursor(CursorShape(pointer));
    if (overrideCursor_) QGuiApplication::changeOverrideCursor(cursor);
    else QGuiApplication::setOverrideCursor(cursor);
    overrideCursor_ = true;
}

void QtPlatform::Pump(bool holdInput) {
    if (lastPump_.isValid() && lastPump_.elapsed() < 30) return;
    gate_->holding = holdInput;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    gate_->holding = false;
    gate_->Release();
    lastPump_.restart();
}

bool QtPlatform::EscPressed() {
    Pump(true);
    bool pressed = gate_->escPressed;
    gate_->escPressed = false;
    return pressed;
}

// The key presses noted so far were all made before the caller asks: the flag alone goes.
void QtPlatform::ForgetEsc() { gate_->escPressed = false; }

void QtPlatform::DoEvents() { Pump(false); }

void QtPlatform::TimerChanged(ui::Timer& timer) {
    auto it = timers_.find(&timer);
    if (!timer.TimerEnabled()) {
        if (it == timers_.end()) return;
        it->second->stop();
        // The timer may be the one whose tick is being handled.
        it->second->deleteLater();
        timers_.erase(it);
        return;
    }
    QTimer* q = it == timers_.end() ? nullptr : it->second;
    if (!q) {
        q = new QTimer();
        ui::Timer* t = &timer;
        QObject::connect(q, &QTimer::timeout, q, [t] { AsUser([t] { t->Fire(); }); });
        timers_[&timer] = q;
    }
    q->start(std::max(1, timer.Interval()));
}

bool QtPlatform::OpenUrl(const std::string& url) {
    if (!ui::SafeUrl(url)) return false;
    return QDesktopServices::openUrl(QUrl(Q(url), QUrl::StrictMode));
}

bool QtPlatform::StartProgram(const std::string& program, const std::vector<std::string>& args) {
    QStringList list;
    for (const auto& a : args) list << Q(a);
    return AvviaProgramma(Q(program), list);
}

bool QtPlatform::Connected() {
    // Connected when a network interface other than the loopback is up.
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/sys/class/net", ec)) {
        if (entry.path().filename() == "lo") continue;
        std::ifstream state(entry.path() / "operstate");
        std::string word;
        state >> word;
        if (word == "up") return true;
    }
    return false;
}

int QtPlatform::ScreenWidth() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return ToTwips(s ? s->geometry().width() : 1024);
}

int QtPlatform::ScreenHeight() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return ToTwips(s ? s->geometry().height() : 768);
}

void QtPlatform::FormShown(ui::Form& form, bool modal) { renderer_.Shown(form, modal); }

void QtPlatform::FormHidden(ui::Form& form) {
    renderer_.Hidden(form);
    if (auto it = modalLoops_.find(&form); it != modalLoops_.end()) it->second->quit();
}

void QtPlatform::FormUnloaded(ui::Form& form) {
    renderer_.Unloaded(form);
    if (auto it = modalLoops_.find(&form); it != modalLoops_.end()) it->second->quit();
    if (running_) {
        // The form leaves the list of loaded forms right after this call.
        QTimer::singleShot(0, qApp, [this] {
            if (running_ && ui::app().Forms().empty()) QCoreApplication::quit();
        });
    }
}

void QtPlatform::RunModal(ui::Form& form) {
    if (!form.Loaded() || !form.Visible()) return;
    QEventLoop loop;
    QEventLoop* outer = modalLoops_.count(&form) ? modalLoops_[&form] : nullptr;
    modalLoops_[&form] = &loop;
    loop.exec(QEventLoop::DialogExec);
    // The form may be gone by now: only its address is used.
    if (outer) modalLoops_[&form] = outer;
    else modalLoops_.erase(&form);
}

void QtPlatform::FormChanged(ui::Form& form) { renderer_.Changed(form); }

void QtPlatform::FocusChanged(ui::Form& form) {
    if (FormWindow* w = renderer_.FindWindow(form)) w->SyncFocus();
}

namespace {
void AddEntries(QMenu& menu, const ui::Menu& parent, std::map<QAction*, ui::Menu*>& entries) {
    for (ui::Menu* item : parent.Items()) {
        if (!item->Visible()) continue;
        if (item->IsSeparator()) {
            menu.addSeparator();
            continue;
        }
        if (!item->Items().empty()) {
            QMenu* sub = menu.addMenu(Q(item->Caption()));
            sub->setEnabled(item->Enabled());
            AddEntries(*sub, *item, entries);
            continue;
        }
        QAction* action = menu.addAction(Q(item->Caption()));
        action->setEnabled(item->Enabled());
        action->setCheckable(item->Checked());
        action->setChecked(item->Checked());
        entries[action] = item;
    }
}
} // namespace

void QtPlatform::ShowPopupMenu(ui::Menu& menu) {
    QMenu popup(DialogParent());
    std::map<QAction*, ui::Menu*> entries;
    AddEntries(popup, menu, entries);
    if (entries.empty()) return;
    QAction* chosen = popup.exec(QCursor::pos());
    if (auto it = entries.find(chosen); it != entries.end()) it->second->UserClick();
}

} // namespace gui
