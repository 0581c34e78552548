#pragma once
// The dialogs of the device-information screen: the installer password
// (CPasswdDlg), the next inspection (CSetServiceDlg) and the installation data
// (CMountDataDlg). Each only collects what the user chooses; the checks and
// the writes are the core's (screens/devinfo.h, screens/installerpassword.h).

#include <QDialog>

#include <functional>

#include "lang/texttables.h"
#include "screens/devinfo.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class IUiHost;
class IWorkshopActions;

// Asks for the installer password; ends with OK only after a correct entry
// (the document then remembers it for the rest of the run). A wrong entry
// leaves the dialog open with the text, saying nothing.
class CPasswdDlg : public QDialog, private ILangWindow {
public:
    CPasswdDlg(IWorkshopActions& actions, IUiHost& host, QWidget* parent = nullptr);
    QLineEdit* edit() const { return m_edit; }
    // Says so under the entry after a wrong password; empty until then.
    QLabel* errorLabel() const { return m_error; }
    QPushButton* okButton() const { return m_ok; }
    void accept() override;

private:
    // The check itself, once any wait after many wrong entries is over.
    void check();
    bool hasChild(int32_t id) const override;
    void setChildText(int32_t id, const std::string& text) override;
    void setCaption(const std::string& text) override;

    IWorkshopActions& m_actions;
    IUiHost& m_host;
    CPasswdDlgTexts m_texts;
    QLabel* m_prompt;
    QLineEdit* m_edit;
    QLabel* m_error;
    QPushButton* m_ok;
};

// The distance to the next inspection. OK runs `write` with the chosen
// distance; when it fails the dialog stays open.
class CSetServiceDlg : public QDialog, private ILangWindow {
public:
    CSetServiceDlg(bool reminderOn, std::function<bool(int km)> write, QWidget* parent = nullptr);
    QComboBox* list() const { return m_list; }
    void accept() override;

private:
    bool hasChild(int32_t id) const override;
    void setChildText(int32_t id, const std::string& text) override;
    void setCaption(const std::string& text) override;

    CServiceSetTexts m_texts;
    std::function<bool(int)> m_write;
    QLabel* m_caption;
    QLabel* m_note;
    QComboBox* m_list;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

// The installation data: the date (read-only), the installer name (editable
// only when it is new), the injector size and the engine capacity from their
// lists. OK is taken only when the core accepts the data.
class CMountDataDlg : public QDialog, private ILangWindow {
public:
    CMountDataDlg(const SMountData& data, QWidget* parent = nullptr);
    SMountData data() const;
    QLineEdit* nameEdit() const { return m_name; }
    QComboBox* sizeList() const { return m_size; }
    QComboBox* capacityList() const { return m_capacity; }
    QPushButton* okButton() const { return m_ok; }
    void accept() override;

private:
    bool hasChild(int32_t id) const override;
    void setChildText(int32_t id, const std::string& text) override;
    void setCaption(const std::string& text) override;

    CMountDataDlgTexts m_texts;
    SMountData m_data;
    QLabel* m_dateLabel;
    QLabel* m_nameLabel;
    QLabel* m_sizeLabel;
    QLabel* m_capacityLabel;
    QLineEdit* m_date;
    QLineEdit* m_name;
    QComboBox* m_size;
    QComboBox* m_capacity;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
