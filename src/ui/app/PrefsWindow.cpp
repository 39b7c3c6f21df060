/*
 * Runs the preferences dialog: a checklist of general options driven by a table of pointers to
 * TTxPrefs members, two rows of six colour swatches with radio buttons, and combo boxes for
 * interface language and citation scheme. ShowPrefs copies AppPrefs into EditPrefs and
 * PreviewPrefs, fills the controls, and runs the dialog modally on its first fill. A radio click
 * reads every control back into EditPrefs and applies it as a preview through the ApplyPrefs
 * callback. OK copies EditPrefs into AppPrefs, saves and applies; Cancel re-applies AppPrefs,
 * undoing any preview. PrefsWindowShowing follows the dialog's visibility.
 */
#include "ui/app/PrefsWindow.h"

#include "base/Shell.h"
#include "hadith/CitedReference.h"
#include "hadith/CollectionManager.h"
#include "reader/PageBuilder.h"
#include "ui/controls/SlotGuard.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// An entry's position in Schemes is the scheme number stored in ColorScheme and ColorWordHL, and
// the id of its radio button.
struct TSchemeEntry {
    const char* Name; // object name stem of the swatch and the radio button
    QColor Colour;
};

// Scheme number = position.
const TSchemeEntry Schemes[6] = {
    {"Grn", QColor(114, 155, 112)},  {"Gold", QColor(154, 157, 111)},
    {"Aqua", QColor(108, 159, 152)}, {"Blue", QColor(128, 138, 160)},
    {"Prpl", QColor(165, 151, 176)}, {"Silver", QColor(166, 166, 166)},
};

// Shown names run parallel to Schemes by index. The marks record the strings under the
// "TfrmPrefsDlg" context, and tr() translates them when they are used.
const char* const SchemeNames[6] = {
    QT_TRANSLATE_NOOP("TfrmPrefsDlg", "Green"),  QT_TRANSLATE_NOOP("TfrmPrefsDlg", "Gold"),
    QT_TRANSLATE_NOOP("TfrmPrefsDlg", "Aqua"),   QT_TRANSLATE_NOOP("TfrmPrefsDlg", "Blue"),
    QT_TRANSLATE_NOOP("TfrmPrefsDlg", "Purple"), QT_TRANSLATE_NOOP("TfrmPrefsDlg", "Silver")};

// Field points at a bool member of TTxPrefs. This lets one loop fill, read back or reset every
// option.
struct TGenOption {
    const char* Caption;
    bool TTxPrefs::*Field;
};

// List order is table order. ReadBackPrefs finds items by their translated caption, so the
// captions must differ from one another.
const TGenOption GenOptions[] = {
    {QT_TRANSLATE_NOOP("TfrmPrefsDlg", "Maximise on startup"), &TTxPrefs::Maximise},
    {QT_TRANSLATE_NOOP("TfrmPrefsDlg", "News on startup (if connected)"), &TTxPrefs::NewsOnStart},
    {QT_TRANSLATE_NOOP("TfrmPrefsDlg", "Show Tips on startup"), &TTxPrefs::StartUpTips},
    {QT_TRANSLATE_NOOP("TfrmPrefsDlg", "Auto Count Hadith in Category"), &TTxPrefs::AutoHCount},
    {QT_TRANSLATE_NOOP("TfrmPrefsDlg", "Highlight Glossary words"), &TTxPrefs::HighlightGlossWords},
    {QT_TRANSLATE_NOOP("TfrmPrefsDlg", "Show Helping Hints"), &TTxPrefs::HelpHints},
    // Beyond the original six: off unless chosen.
    {QT_TRANSLATE_NOOP("TfrmPrefsDlg", "Keep window size and place"), &TTxPrefs::RememberWindow},
};

// A 14 by 14 colour square with a white border; pressing it runs OnPress.
class TSchemeSwatch : public QWidget {
public:
    // The size is fixed to 14 by 14, matching the spacing MakeSchemePanel leaves.
    TSchemeSwatch(const QColor& Colour, QWidget* Parent) : QWidget(Parent), FColour(Colour) {
        setFixedSize(14, 14);
    }
    std::function<void()> OnPress;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter P(this);
        P.fillRect(rect(), FColour);
        P.setPen(Qt::white);
        P.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // Only the left button runs OnPress. The event still goes on to the base class.
    void mousePressEvent(QMouseEvent* Event) override {
        if (Event->button() == Qt::LeftButton && OnPress)
            OnPress();
        QWidget::mousePressEvent(Event);
    }

private:
    QColor FColour;
};

// The general options list: every entry shows its box (a silver frame, a
// white tick when on), and a click anywhere on an entry or Space toggles it.
class TCheckListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The box sits 3 px in from the left and is centred on the item. Example: for an item from y 0
    // to 19, center().y() is 9, so the box spans y 4 to 14.
    static QRect BoxRect(const QRect& Item) {
        return QRect(Item.left() + 3, Item.center().y() - BoxSize / 2, BoxSize, BoxSize);
    }

    // Draws its own look and leaves the style out: a black or dark grey back, the silver box, a
    // tick when checked, and white text.
    void paint(QPainter* P, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        P->save();
        const bool Selected = Option.state & QStyle::State_Selected;
        P->fillRect(Option.rect, Selected ? SelectedBack : QColor(Qt::black));
        const QRect Box = BoxRect(Option.rect);
        P->setPen(QColor(192, 192, 192));
        P->setBrush(Qt::NoBrush);
        P->drawRect(Box.adjusted(0, 0, -1, -1));
        if (Index.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
            P->setRenderHint(QPainter::Antialiasing);
            P->setPen(QPen(Qt::white, 2));
            // The tick's three points are placed relative to the box, so it follows the box at any
            // item height.
            const QPointF Tick[3] = {{Box.left() + 2.5, Box.center().y() + 0.5},
                                     {Box.left() + 4.5, Box.bottom() - 2.5},
                                     {Box.right() - 2.0, Box.top() + 2.5}};
            P->drawPolyline(Tick, 3);
        }
        P->setPen(Qt::white);
        P->setFont(Option.font);
        // The text starts BoxSize + 9 = 20 px in from the item's left edge, clear of the box.
        P->drawText(Option.rect.adjusted(BoxSize + 9, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                    Index.data(Qt::DisplayRole).toString());
        P->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        const QSize Text = QStyledItemDelegate::sizeHint(Option, Index);
        // The text's size hint is widened by the same 20 px. Its height is at least 15, so the 11
        // px box always fits.
        return {Text.width() + BoxSize + 9, std::max(Text.height(), BoxSize + 4)};
    }

    // Returns true when it handled the event. A left release or Space/Select flips the check
    // state.
    bool editorEvent(QEvent* Event, QAbstractItemModel* Model, const QStyleOptionViewItem&,
                     const QModelIndex& Index) override {
        bool Toggle = false;
        switch (Event->type()) {
        case QEvent::MouseButtonRelease:
            Toggle = static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton;
            break;
        case QEvent::MouseButtonDblClick:
            // A double click brings a release before and after this event, so each of them toggles
            // once.
            return true; // its second release toggles
        case QEvent::KeyPress: {
            const int Key = static_cast<QKeyEvent*>(Event)->key();
            Toggle = Key == Qt::Key_Space || Key == Qt::Key_Select;
            break;
        }
        default:
            break;
        }
        // Returning false leaves the event to the view, so things like selection still work.
        if (!Toggle)
            return false;
        const bool On = Index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // The state is written to the model. ReadBackPrefs later reads it from the list items.
        Model->setData(Index, On ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        return true;
    }

    static constexpr int BoxSize = 11;
    // White text on it reads at over 10:1.
    inline static const QColor SelectedBack{64, 64, 64};
};

// Makes a white Verdana label at fixed geometry, 8 pt and not bold unless asked.
QLabel* MakeLabel(const QString& Text, QWidget* Parent, int X, int Y, int W, int H,
                  bool Bold = false, int PointSize = 8) {
    auto* L = new QLabel(Text, Parent);
    QFont F("Verdana", PointSize);
    F.setBold(Bold);
    L->setFont(F);
    QPalette Pal = L->palette();
    Pal.setColor(QPalette::WindowText, Qt::white);
    L->setPalette(Pal);
    L->setGeometry(X, Y, W, H);
    return L;
}

void PaintBlack(QWidget* W) {
    QPalette Pal = W->palette();
    Pal.setColor(QPalette::Window, Qt::black);
    Pal.setColor(QPalette::WindowText, Qt::white);
    W->setPalette(Pal);
    // Without autoFillBackground the Window colour would not be painted behind the widget.
    W->setAutoFillBackground(true);
}

} // namespace

// All controls are placed with absolute geometry inside a fixed 443 by 274 window.
TfrmPrefsDlg::TfrmPrefsDlg(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmPrefsDlg");
    setWindowTitle(tr("Preferences"));
    setFixedSize(443, 274);
    PaintBlack(this);

    MakeLabel(tr("TARVIX PREFERENCES"), this, 8, 6, 340, 20, true, 10);
    auto* Rule = new QFrame(this);
    Rule->setFrameShape(QFrame::HLine);
    Rule->setFrameShadow(QFrame::Sunken);
    Rule->setGeometry(8, 28, 427, 2);

    QLabel* GenLabel = MakeLabel(tr("General Options"), this, 8, 38, 200, 16);
    chklbxGen = new QListWidget(this);
    GenLabel->setBuddy(chklbxGen);
    // The list's accessible name is the label's text.
    chklbxGen->setAccessibleName(GenLabel->text());
    chklbxGen->setObjectName("chklbxGen");
    chklbxGen->setGeometry(8, 56, 200, 160);
    chklbxGen->setFont(QFont("Verdana", 8));
    QPalette ListPal = chklbxGen->palette();
    ListPal.setColor(QPalette::Base, Qt::black);
    ListPal.setColor(QPalette::Text, Qt::white);
    chklbxGen->setPalette(ListPal);
    // The delegate is parented to the list, so it is deleted with it.
    chklbxGen->setItemDelegate(new TCheckListDelegate(chklbxGen));
    chklbxGen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QLabel* SchemeLabel = MakeLabel(tr("Colour Scheme"), this, 218, 38, 140, 16);
    // FSchemeGroup is filled in through the reference parameter.
    pnlColorScheme = MakeSchemePanel("pnlColorScheme", "", FSchemeGroup);
    pnlColorScheme->setGeometry(218, 56, 140, 44);

    QLabel* WordHLLabel = MakeLabel(tr("Text Highlight Colour"), this, 218, 112, 140, 16);
    // The "2" suffix gives this row object names such as rbGrn2 and shpGrn2.
    pnlColorWordHL = MakeSchemePanel("pnlColorWordHL", "2", FWordHLGroup);
    pnlColorWordHL->setGeometry(218, 130, 140, 44);

    // Names of languages in their own words, so each reader finds theirs.
    QLabel* LanguageLabel = MakeLabel(tr("Interface language"), this, 8, 224, 200, 16);
    cbxLanguage = new QComboBox(this);
    cbxLanguage->setObjectName("cbxLanguage");
    cbxLanguage->setGeometry(8, 242, 200, 22);
    cbxLanguage->setFont(QFont("Verdana", 8));
    LanguageLabel->setBuddy(cbxLanguage);
    cbxLanguage->setAccessibleName(LanguageLabel->text());
    cbxLanguage->setToolTip(tr("The language of the windows. It is used from the next start."));
    // An empty code stands for the system language. ReadBackPrefs relies on this empty data.
    cbxLanguage->addItem(tr("System language"), QString());
    cbxLanguage->addItem(QStringLiteral("English"), QStringLiteral("en"));
    cbxLanguage->addItem(QStringLiteral("العربية"), QStringLiteral("ar"));
    cbxLanguage->addItem(QStringLiteral("اردو"), QStringLiteral("ur"));
    cbxLanguage->addItem(QStringLiteral("Bahasa Indonesia"), QStringLiteral("id"));
    cbxLanguage->addItem(QStringLiteral("Türkçe"), QStringLiteral("tr"));
    cbxLanguage->addItem(QStringLiteral("Français"), QStringLiteral("fr"));

    // The ids were set in MakeSchemePanel, which adds only QRadioButton objects, so the cast holds
    // for ids 0 to 5.
    const auto Radios = [](QButtonGroup* G, int I) {
        return static_cast<QRadioButton*>(G->button(I));
    };
    // Pointers to the twelve named members let one loop fill them from the two groups.
    QRadioButton** Named[6] = {&rbGrn, &rbGold, &rbAqua, &rbBlue, &rbPrpl, &rbSilver};
    QRadioButton** Named2[6] = {&rbGrn2, &rbGold2, &rbAqua2, &rbBlue2, &rbPrpl2, &rbSilver2};
    for (int I = 0; I < 6; ++I) {
        *Named[I] = Radios(FSchemeGroup, I);
        *Named2[I] = Radios(FWordHLGroup, I);
        // The buttons show no text: a screen reader names them by group and colour.
        (*Named[I])->setAccessibleName(SchemeLabel->text() + ": " + tr(SchemeNames[I]));
        (*Named2[I])->setAccessibleName(WordHLLabel->text() + ": " + tr(SchemeNames[I]));
    }

    QLabel* CiteByLabel = MakeLabel(tr("Cite by"), this, 218, 176, 140, 16);
    cbxCiteBy = new QComboBox(this);
    cbxCiteBy->setObjectName("cbxCiteBy");
    cbxCiteBy->setGeometry(218, 194, 140, 22);
    cbxCiteBy->setFont(QFont("Verdana", 8));
    CiteByLabel->setBuddy(cbxCiteBy);
    cbxCiteBy->setAccessibleName(CiteByLabel->text());

    btnOK = new TOrvButton(tr("OK"), this);
    btnOK->setObjectName("btnOK");
    btnOK->setGeometry(366, 56, 69, 24);
    btnCancel = new TOrvButton(tr("Cancel"), this);
    btnCancel->setObjectName("btnCancel");
    btnCancel->setGeometry(366, 86, 69, 24);
    btnDefaults = new TOrvButton(tr("Defaults"), this);
    btnDefaults->setObjectName("btnDefaults");
    btnDefaults->setGeometry(366, 192, 69, 24);

    connect(btnOK, &QPushButton::clicked, this, Guarded([this] { btnOKClick(); }));
    // Cancel goes through the reject override, which re-applies AppPrefs.
    connect(btnCancel, &QPushButton::clicked, this, Guarded([this] { reject(); }));
    connect(btnDefaults, &QPushButton::clicked, this, Guarded([this] { btnDefaultsClick(); }));
}

// Builds a row of six swatches over six radio buttons, 22 px apart from x = 4. Example: I = 2
// gives X = 48, the swatch at 49,4 and the radio at 48,22. Radio ids 0 to 5 are the scheme
// numbers. The group is returned through the reference and owned by the panel.
QWidget* TfrmPrefsDlg::MakeSchemePanel(const QString& Name, const QString& Suffix,
                                       QButtonGroup*& Group) {
    auto* Panel = new QWidget(this);
    Panel->setObjectName(Name);
    PaintBlack(Panel);
    Group = new QButtonGroup(Panel);
    Group->setExclusive(true);
    for (int I = 0; I < 6; ++I) {
        const int X = 4 + I * 22;
        auto* Swatch = new TSchemeSwatch(Schemes[I].Colour, Panel);
        Swatch->setObjectName(QString("shp") + Schemes[I].Name + Suffix);
        Swatch->move(X + 1, 4);
        auto* Radio = new QRadioButton(Panel);
        Radio->setObjectName(QString("rb") + Schemes[I].Name + Suffix);
        Radio->setProperty("tag", I);
        Radio->setGeometry(X, 22, 18, 18);
        Group->addButton(Radio, I);
        // Only a click (by the user or a swatch) previews; filling the
        // controls from a record does not.
        connect(Radio, &QRadioButton::clicked, this, Guarded([this] { RadioClick(); }));
        // The radio is clicked only when it is unchecked. Pressing the swatch of the scheme
        // already chosen therefore does not run the preview again.
        Swatch->OnPress = [Radio] {
            if (!Radio->isChecked())
                Radio->click();
        };
    }
    return Panel;
}

// Checks the button whose id is Scheme. setChecked emits no clicked, so no preview runs.
void TfrmPrefsDlg::SelectScheme(QButtonGroup* Group, int Scheme) {
    QAbstractButton* Wanted = Group->button(Scheme);
    if (Wanted) {
        Wanted->setChecked(true);
        return;
    }
    // An exclusive group never lets its last checked button go, so it is
    // opened briefly to show "no scheme" for a number outside the table.
    Group->setExclusive(false);
    for (QAbstractButton* B : Group->buttons())
        B->setChecked(false);
    Group->setExclusive(true);
}

void TfrmPrefsDlg::ShowPrefs() {
    EditPrefs = AppPrefs;
    // Pages built while the window is open take the preview; it starts as
    // the settings in force, not as whatever an earlier opening left there.
    PreviewPrefs = EditPrefs;
    FillFromPrefs(EditPrefs);
}

// Rebuilds every control from P. Defaults calls it again while the dialog is open, and the
// visibility test makes only the first call start the modal loop. exec() blocks until the dialog
// closes.
void TfrmPrefsDlg::FillFromPrefs(const TTxPrefs& P) {
    chklbxGen->clear();
    for (const TGenOption& Option : GenOptions) {
        auto* Item = new QListWidgetItem(tr(Option.Caption), chklbxGen);
        Item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        Item->setCheckState(P.*Option.Field ? Qt::Checked : Qt::Unchecked);
    }
    SelectScheme(FSchemeGroup, P.ColorScheme);
    SelectScheme(FWordHLGroup, P.ColorWordHL);
    FillCiteBy(P.CiteBy);
    // A code the list does not know (set by hand) shows as the system's
    // choice and is kept unless another is chosen.
    const int Language = cbxLanguage->findData(QString::fromStdString(P.InterfaceLanguage));
    cbxLanguage->setCurrentIndex(Language >= 0 ? Language : 0);
    if (!isVisible()) {
        if (QScreen* Screen = QGuiApplication::primaryScreen())
            move(Screen->availableGeometry().center() - rect().center());
        exec();
    }
}

// The first item, with empty data, means "number in the collection", followed by the loaded
// schemes. Example: Chosen "X" with no loaded collection offering it gives the list number, loaded
// schemes, "X", with "X" selected. An empty Chosen matches the first item, and the max() turns a
// failed search into 0.
void TfrmPrefsDlg::FillCiteBy(const std::string& Chosen) {
    cbxCiteBy->clear();
    cbxCiteBy->addItem(tr("Number in the collection"), QString());
    std::vector<std::string> Schemes = LoadedSchemes(HadithCollManager);
    // A choice whose collection is not loaded now is kept, not lost.
    if (!Chosen.empty() && std::find(Schemes.begin(), Schemes.end(), Chosen) == Schemes.end())
        Schemes.push_back(Chosen);
    for (const std::string& Scheme : Schemes)
        cbxCiteBy->addItem(QString::fromStdString(Scheme), QString::fromStdString(Scheme));
    cbxCiteBy->setCurrentIndex(std::max(0, cbxCiteBy->findData(QString::fromStdString(Chosen))));
}

// Writes the controls back into EditPrefs. An option whose item is not found reads as off. A
// colour row with nothing checked keeps its old number.
void TfrmPrefsDlg::ReadBackPrefs() {
    for (const TGenOption& Option : GenOptions) {
        const auto Found = chklbxGen->findItems(tr(Option.Caption), Qt::MatchExactly);
        EditPrefs.*Option.Field = !Found.isEmpty() && Found.front()->checkState() == Qt::Checked;
    }
    if (FSchemeGroup->checkedId() >= 0)
        EditPrefs.ColorScheme = static_cast<uint8_t>(FSchemeGroup->checkedId());
    if (FWordHLGroup->checkedId() >= 0)
        EditPrefs.ColorWordHL = static_cast<uint8_t>(FWordHLGroup->checkedId());
    EditPrefs.CiteBy = cbxCiteBy->currentData().toString().toStdString();
    const QString Language = cbxLanguage->currentData().toString();
    // Example: a stored "de" that the list lacks shows as System, whose data is empty, so "de" is
    // kept. A stored "fr" with System picked is known to the list, so the empty system code is
    // taken.
    if (cbxLanguage->findData(QString::fromStdString(EditPrefs.InterfaceLanguage)) >= 0 ||
        !Language.isEmpty())
        EditPrefs.InterfaceLanguage = Language.toStdString();
}

// It does nothing when no ApplyPrefs callback is set.
void TfrmPrefsDlg::CallApplyPrefs(const TTxPrefs& P) {
    if (ApplyPrefs)
        ApplyPrefs(P);
}

// Every control is read back, not only the colours, so the preview is the whole of EditPrefs.
// PreviewPrefs follows it for pages built while the window is open.
void TfrmPrefsDlg::RadioClick() {
    ReadBackPrefs();
    PreviewPrefs = EditPrefs;
    CallApplyPrefs(EditPrefs);
}

// It neither saves nor applies anything. The reset takes effect only through OK.
void TfrmPrefsDlg::btnDefaultsClick() {
    // Only what this window shows goes back to its default: the Active View
    // and the recitation settings are kept as they are.
    TTxPrefs Defaults;
    SetDefaultPrefs(Defaults);
    for (const TGenOption& Option : GenOptions)
        EditPrefs.*Option.Field = Defaults.*Option.Field;
    EditPrefs.ColorScheme = Defaults.ColorScheme;
    EditPrefs.ColorWordHL = Defaults.ColorWordHL;
    EditPrefs.CiteBy = Defaults.CiteBy;
    EditPrefs.InterfaceLanguage = Defaults.InterfaceLanguage;
    FillFromPrefs(EditPrefs);
}

// The controls are read first, because EditPrefs does not follow checkbox or combo changes as they
// happen.
void TfrmPrefsDlg::btnOKClick() {
    ReadBackPrefs();
    AppPrefs = EditPrefs;
    const bool Saved = SavePrefs();
    CallApplyPrefs(AppPrefs);
    // The settings stay in force for this run either way; the user must know
    // that they will be gone at the next start.
    if (!Saved)
        WarnPrefsNotSaved();
    accept();
}

// QDialog also routes Escape and closing the window through reject(), so each of these undoes the
// preview too.
void TfrmPrefsDlg::reject() {
    CallApplyPrefs(AppPrefs);
    QDialog::reject();
}

void TfrmPrefsDlg::showEvent(QShowEvent* Event) {
    // The flag is set before the base handling and cleared again in hideEvent, so it is true only
    // while the dialog is shown.
    PrefsWindowShowing = true;
    QDialog::showEvent(Event);
}

void TfrmPrefsDlg::hideEvent(QHideEvent* Event) {
    PrefsWindowShowing = false;
    QDialog::hideEvent(Event);
}
