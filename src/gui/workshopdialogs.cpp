/*
 * Three modal dialogs for the workshop screens: the installer password entry, the
 * service-inspection distance and a controller's mounting data. Each one takes its captions and
 * child texts by id through hasChild, setChildText and setCaption. It applies them with
 * m_texts.applyTexts at the end of its constructor, once every widget exists. Each overrides
 * accept, so OK closes the dialog only when the core's check or write succeeds, and a refusal
 * leaves it open.
 */
#include "workshopdialogs.h"

#include <chrono>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "lang/messages.h"
#include "platform/uihost.h"
#include "qtscale.h"
#include "screens/installerpassword.h"
#include "screens/workshopactions.h"
#include "uitext.h"

namespace {

// Fixed-point text: 2.5 with one decimal gives "2.5", and 1600 with none gives "1600".
QString fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }

// Centres the buttons between two stretches; cancel may be null for a row with one button.
QHBoxLayout* buttonRow(QPushButton* ok, QPushButton* cancel) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    if (cancel)
        row->addWidget(cancel);
    row->addStretch(1);
    return row;
}

}  // namespace

// ---- CPasswdDlg ------------------------------------------------------------------------

CPasswdDlg::CPasswdDlg(IWorkshopActions& actions, IUiHost& host, QWidget* parent)
    : QDialog(parent), m_actions(actions), m_host(host), m_prompt(new QLabel(this)), m_edit(new QLineEdit(this)),
      m_error(new QLabel(this)), m_ok(new QPushButton(this)) {
    setModal(true);
    m_edit->setEchoMode(QLineEdit::Password);
    // As the default button, OK is pressed by Enter in the field.
    m_ok->setDefault(true);
    m_error->setWordWrap(true);
    QFont bold = m_error->font();
    bold.setBold(true);
    m_error->setFont(bold);
    m_error->hide();
    // Typing again takes the message away.
    QObject::connect(m_edit, &QLineEdit::textEdited, m_error, &QLabel::hide);
    auto* v = new QVBoxLayout(this);
    v->addWidget(m_prompt);
    v->addWidget(m_edit);
    v->addWidget(m_error);
    v->addLayout(buttonRow(m_ok, nullptr));
    setMinimumWidth(screenInfo().scaleX(330));
    QObject::connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // Applied last because the texts go into m_prompt, m_ok and the window title, which must
    // already exist.
    m_texts.applyTexts(*this);
}

void CPasswdDlg::accept() {
    // After many wrong entries in a row the check waits; the window goes on
    // meanwhile, the entry and OK resting until the check is made.
    const std::chrono::milliseconds wait = CInstallerPassword().delayBeforeCheck();
    // With no delay, the check runs at once, inside this call.
    if (wait.count() <= 0) {
        check();
        return;
    }
    m_error->setText(QString::fromStdString(passwordDelayText(wait)));
    m_error->show();
    // Both are disabled so that a second accept cannot start another wait or check before the
    // timer fires.
    m_edit->setEnabled(false);
    m_ok->setEnabled(false);
    // The timer is tied to this dialog as its context, so destroying the dialog before the timer
    // fires drops the pending check.
    QTimer::singleShot(wait, this, [this] {
        m_edit->setEnabled(true);
        m_ok->setEnabled(true);
        m_error->hide();
        check();
    });
}

void CPasswdDlg::check() {
    // Checked and forgotten: the entry is compared with the stored hash only.
    // A wrong entry is said under the field, which keeps it selected for the
    // next try; a configuration that cannot be read says which file and why,
    // since no entry can succeed then.
    std::string why;
    // A fresh CInstallerPassword is passed for each check. A non-empty why after a failure selects
    // the error box over the inline message.
    if (m_actions.acceptInstallerPassword(m_edit->text().toStdString(), CInstallerPassword(), &why)) {
        QDialog::accept();
    } else if (!why.empty()) {
        m_host.messageBox(why, EMsgIcon::Error, EMsgButtons::Ok);
    } else {
        m_error->setText(uiText(msg::kWrongPassword) + QLatin1Char(' ') + uiText(msg::kWrongPasswordTryAgain));
        m_error->show();
        m_edit->selectAll();
        m_edit->setFocus();
    }
}

// Only the prompt and OK take texts, and every other id is refused.
bool CPasswdDlg::hasChild(int32_t id) const { return id == PasswdDlgId::kPrompt || id == PasswdDlgId::kOk; }

void CPasswdDlg::setChildText(int32_t id, const std::string& text) {
    // Any id other than kPrompt goes to OK, which relies on hasChild having admitted only these
    // two ids.
    if (id == PasswdDlgId::kPrompt)
        m_prompt->setText(QString::fromStdString(text));
    else
        m_ok->setText(QString::fromStdString(text));
}

void CPasswdDlg::setCaption(const std::string& text) { setWindowTitle(QString::fromStdString(text)); }

// ---- CSetServiceDlg ----------------------------------------------------------------------

CSetServiceDlg::CSetServiceDlg(bool reminderOn, std::function<bool(int)> write, QWidget* parent)
    : QDialog(parent), m_write(std::move(write)), m_caption(new QLabel(this)), m_note(new QLabel(this)),
      m_list(new QComboBox(this)), m_ok(new QPushButton(this)), m_cancel(new QPushButton(this)) {
    setModal(true);
    // Each distance is kept as item data, and 0 is shown as the "off" text.
    for (int km : inspectionDistances())
        m_list->addItem(km == 0 ? uiText(msg::kInspectionOff) : QString::number(km), km);
    // Off when the reminder is off; else the first distance.
    m_list->setCurrentIndex(reminderOn ? 1 : 0);
    m_note->setWordWrap(true);
    m_ok->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addWidget(m_caption);
    row->addWidget(m_list, 1);
    row->addWidget(new QLabel(QStringLiteral("km"), this));
    auto* v = new QVBoxLayout(this);
    v->addLayout(row);
    v->addWidget(m_note);
    v->addLayout(buttonRow(m_ok, m_cancel));
    setMinimumWidth(screenInfo().scaleX(420));
    QObject::connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    QObject::connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_texts.applyTexts(*this);
}

void CSetServiceDlg::accept() {
    // The chosen distance in km goes to the write callback; a failed write, or no callback at all,
    // keeps the dialog open.
    if (m_write && m_write(m_list->currentData().toInt()))
        QDialog::accept();
}

bool CSetServiceDlg::hasChild(int32_t id) const {
    // Four ids are accepted: OK, Cancel, the distance caption and the note.
    return id == ServiceSetId::kOk || id == ServiceSetId::kCancel || id == ServiceSetId::kInspectionIn ||
           id == ServiceSetId::kNote;
}

void CSetServiceDlg::setChildText(int32_t id, const std::string& text) {
    const QString t = QString::fromStdString(text);
    switch (id) {
    case ServiceSetId::kOk: m_ok->setText(t); break;
    case ServiceSetId::kCancel: m_cancel->setText(t); break;
    case ServiceSetId::kInspectionIn: m_caption->setText(t); break;
    // Any other admitted id, which here is kNote, sets the note.
    default: m_note->setText(t); break;
    }
}

void CSetServiceDlg::setCaption(const std::string& text) { setWindowTitle(QString::fromStdString(text)); }

// ---- CMountDataDlg -------------------------------------------------------------------------

CMountDataDlg::CMountDataDlg(const SMountData& data, QWidget* parent)
    : QDialog(parent), m_data(data), m_dateLabel(new QLabel(this)), m_nameLabel(new QLabel(this)),
      m_sizeLabel(new QLabel(this)), m_capacityLabel(new QLabel(this)), m_date(new QLineEdit(this)),
      m_name(new QLineEdit(this)), m_size(new QComboBox(this)), m_capacity(new QComboBox(this)),
      m_ok(new QPushButton(this)), m_cancel(new QPushButton(this)) {
    setModal(true);
    m_date->setText(QString::fromStdString(data.date));
    m_date->setReadOnly(true);
    // The name is cut at kMountNameMax characters and can be edited only when it is a new name.
    m_name->setMaxLength(static_cast<int>(kMountNameMax));
    m_name->setText(QString::fromStdString(data.name));
    m_name->setReadOnly(!data.nameIsNew);
    // The numbers ride along as item data so that findData can match the stored values back to an
    // entry.
    for (double v : injectorSizeValues())
        m_size->addItem(fixed(v, 1), v);
    for (double v : engineCapacityValues())
        m_capacity->addItem(fixed(v, 0), v);
    // The stored values are selected; a value off the list leaves no selection.
    std::optional<double> size = injectorSizeEntry(data.injectorSize);
    std::optional<double> cap = engineCapacityEntry(data.engineCapacity);
    // findData returns -1 when no item matches, and an index of -1 leaves the box with no
    // selection.
    m_size->setCurrentIndex(size ? m_size->findData(*size) : -1);
    m_capacity->setCurrentIndex(cap ? m_capacity->findData(*cap) : -1);
    m_ok->setDefault(true);
    auto* form = new QFormLayout;
    form->addRow(m_dateLabel, m_date);
    form->addRow(m_nameLabel, m_name);
    form->addRow(m_sizeLabel, m_size);
    form->addRow(m_capacityLabel, m_capacity);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(buttonRow(m_ok, m_cancel));
    setMinimumWidth(screenInfo().scaleX(520));
    // Evaluated on every change of name, size or capacity, so OK is enabled only while the data
    // passes mountDataAcceptable.
    auto check = [this] { m_ok->setEnabled(mountDataAcceptable(this->data())); };
    QObject::connect(m_name, &QLineEdit::textChanged, this, check);
    QObject::connect(m_size, &QComboBox::currentIndexChanged, this, check);
    QObject::connect(m_capacity, &QComboBox::currentIndexChanged, this, check);
    QObject::connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    QObject::connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_texts.applyTexts(*this);
    // Run once now, because the initial text and indexes were set before the connections existed.
    check();
}

SMountData CMountDataDlg::data() const {
    // Starts from the data given, so the date, nameIsNew and any other fields not edited here pass
    // through unchanged.
    SMountData d = m_data;
    d.name = m_name->text().toStdString();
    // No selection: a value the lists never hold, which the core refuses.
    d.injectorSize = m_size->currentIndex() >= 0 ? m_size->currentData().toDouble() : 0;
    d.engineCapacity = m_capacity->currentIndex() >= 0 ? m_capacity->currentData().toDouble() : 0;
    return d;
}

void CMountDataDlg::accept() {
    // Repeats the test behind the button state, so an accept from any path cannot close with data
    // the check refuses.
    if (mountDataAcceptable(data()))
        QDialog::accept();
}

bool CMountDataDlg::hasChild(int32_t id) const {
    // Six ids are accepted: the two buttons and the four row labels.
    return id == MountDataDlgId::kOk || id == MountDataDlgId::kCancel || id == MountDataDlgId::kMountDate ||
           id == MountDataDlgId::kServiceName || id == MountDataDlgId::kInjectorSize ||
           id == MountDataDlgId::kEngineCapacity;
}

void CMountDataDlg::setChildText(int32_t id, const std::string& text) {
    const QString t = QString::fromStdString(text);
    switch (id) {
    case MountDataDlgId::kOk: m_ok->setText(t); break;
    case MountDataDlgId::kCancel: m_cancel->setText(t); break;
    case MountDataDlgId::kMountDate: m_dateLabel->setText(t); break;
    case MountDataDlgId::kServiceName: m_nameLabel->setText(t); break;
    case MountDataDlgId::kInjectorSize: m_sizeLabel->setText(t); break;
    // Any other admitted id, which here is kEngineCapacity, sets the capacity label.
    default: m_capacityLabel->setText(t); break;
    }
}

void CMountDataDlg::setCaption(const std::string& text) { setWindowTitle(QString::fromStdString(text)); }
