// q385ctl read, write, backups and diff: the controller's settings to and
// from settings files, the automatic backups, and comparing settings.

#include <cstdio>
#include <ostream>

#include <CLI/CLI.hpp>

#include "screens/devicedoor.h"
#include "cli/clicommand.h"
#include "cli/clijson.h"
#include "cli/cliworkshopdb.h"
#include "data/settingsfile.h"
#include "lang/messages.h"
#include "lang/utf.h"
#include "platform/regularfile.h"

namespace {

void addReadCommand(CLI::App& app, SCliOptions& o, SCliParseTexts&) {
    CLI::App* read = app.add_subcommand(
        "read", "Read all settings from the controller and save them to a settings file");
    read->add_option("-o,--output", o.file, "Settings file to write (.ssf)")
        ->type_name("FILE")
        ->required();
    read->footer(
        "\nThe file is written completely or not at all: an existing file is replaced\n"
        "only once the new one is whole.");

}

int runRead(CCliSession& s) {
    const SCliOptions& o = s.options();
    CCliUiHost& host = s.host();
    CDeviceDoor& door = s.door();
    // The file is checked before any port is opened: a name, and a regular file
    // (or a link to one, or nothing yet) in its place.
    std::string target;
    const SFileResult where = resolveWriteTarget(o.file, target);
    if (!where.ok()) {
        s.say(msg::kSettingsFileWriteFailed, ": " + fileProblemText(o.file, where));
        return kExitFileError;
    }
    if (int failed = s.connect(false))
        return failed;
    // Defaults in place of groups that could not be read are no settings to save.
    if (int failed = s.refuseUnreadGroups())
        return failed;
    host.setFileAnswer(o.file);
    return door.saveSettings() ? kExitOk : kExitFileError;
}

void addWriteCommand(CLI::App& app, SCliOptions& o, SCliParseTexts&) {
    CLI::App* write = app.add_subcommand(
        "write", "Load a settings file and program it into the controller");
    CLI::Option* writeFile = write->add_option("file", o.file, "Settings file to load (.ssf)")->type_name("FILE");
    write->add_option("--backup-of", o.backupOf,
                      "Instead of a file: the settings backup the workshop database keeps with this visit "
                      "(its id in q385ctl history)")
        ->type_name("VISIT_ID")
        ->check(CLI::PositiveNumber)
        ->excludes(writeFile);
    write->footer(
        "\nThe controller is switched to petrol, every settings group of the file is\n"
        "written, and the controller is restarted. The controller's identity, the car\n"
        "data, the inspection reminder and the installation data are kept.\n"
        "--backup-of VISIT_ID writes the backup kept in the workshop database with\n"
        "that visit exactly as write FILE writes a file (status 4 when the visit has\n"
        "no backup, the database cannot be read, or the backup's content no longer\n"
        "has the SHA-256 kept with it: then nothing is sent to the controller).");

}

bool checkWrite(SCliOptions& o, std::ostream& err) {
    if (o.file.empty() && o.backupOf == 0) {
        err << "write needs a settings FILE or --backup-of VISIT_ID\n";
        return false;
    }
    return true;
}

int runWrite(CCliSession& s) {
    const SCliOptions& o = s.options();
    CCliUiHost& host = s.host();
    CDeviceDoor& door = s.door();
    // --backup-of: the backup the workshop database keeps with a visit, taken
    // out into a temporary file and written exactly as a file is.
    std::string file = o.file;
    struct STemporary {
        std::string path;
        ~STemporary() {
            if (!path.empty())
                std::remove(path.c_str());
        }
    } temporary;
    if (o.backupOf > 0) {
        int status = kExitOk;
        file = temporary.path = backupOfVisitFile(o, host, status);
        if (status != kExitOk)
            return status;
    }
    // A file that cannot be used is refused before any port is opened.
    CLPGSettings scratch;
    if (int failed = s.readSettingsArgument(file, scratch))
        return failed;
    // From the connection on the command runs to its end (nothing in it
    // would stop at Ctrl-C): the user is told so.
    const CUninterruptible busy;
    if (int failed = s.connect(false))
        return failed;
    host.setFileAnswer(file);
    switch (door.loadAndWriteSettings()) {
    case ELoadWriteResult::Done:
        return kExitOk;
    case ELoadWriteResult::NotConnected:
        return kExitNoController;
    case ELoadWriteResult::FileNotLoaded:
        return kExitFileError;
    case ELoadWriteResult::WriteFailed:
    case ELoadWriteResult::Declined:
        return kExitFailed;
    }
    return kExitFailed;
}

void addBackupsCommand(CLI::App& app, SCliOptions& o, SCliParseTexts&) {
    CLI::App* backups = app.add_subcommand(
        "backups", "List the automatic backups of the controller's settings");
    backups->footer(
        "\nBefore the first write of every connection the settings as read from the\n"
        "controller are saved to $XDG_DATA_HOME/orbina-q385/Backups/SERIAL/DATE-TIME.ssf\n"
        "(the 50 made last per controller are kept, by the order they were made,\n"
        "never the new one). With a controller: its backups, newest first, each with\n"
        "the number of settings that differ from what the controller holds now;\n"
        "without one: every controller's backups, no count.\n"
        "Prints PATH<TAB>DATE<TAB>SERIAL<TAB>DIFFERENCES ('-' without a count);\n"
        "with --json an array of {path, date, serial, differences (or null)}.\n"
        "q385ctl write PATH restores one exactly: lines under m_backup. after the\n"
        "settings keep what a settings file does not hold (injection mode,\n"
        "inspection reminder, installation data) and a restore on the same\n"
        "controller brings them back too.");
}

int runBackups(CCliSession& s) {
    const SCliOptions& o = s.options();
    CDeviceDoor& door = s.door();
    std::vector<SRestoreEntry> list;
    // The database's backups: the connected controller's, else every one.
    std::string serial;
    if (s.connect(false) == kExitOk && !o.demo) {
        list = door.restoreList();
        serial = door.record().m_devInfo.m_serial;
    } else {
        // Without a controller there is nothing to count against: every backup.
        for (SBackupEntry& b : listAllBackups())
            list.push_back({std::move(b), -1});
    }
    if (o.json) {
        TCliJson j = backupsJson(list);
        if (!o.demo)
            addWorkshopDbBackups(o, serial, j);
        s.print(cliJsonText(j) + "\n");
        return kExitOk;
    }
    std::string out;
    for (const auto& e : list)
        out += utf8Escaped(e.backup.path) + "\t" + utf8Escaped(e.backup.date) + "\t" +
               textFrom8bit(e.backup.serial) + "\t" +
               (e.differences >= 0 ? std::to_string(e.differences) : std::string("-")) + "\n";
    if (!o.demo)
        out += workshopDbBackupLines(o, serial);
    s.print(out);
    return kExitOk;
}

void addDiffCommand(CLI::App& app, SCliOptions& o, SCliParseTexts&) {
    CLI::App* diff = app.add_subcommand(
        "diff", "Compare a settings file with the controller, or two settings files");
    // Two positionals rather than one of one or two values, so that the usage
    // line reads "FILE [FILE2]"; they are taken in their order.
    const auto take = [&o](const std::string& file) { o.diffFiles.push_back(file); };
    diff->add_option_function<std::string>("FILE", take, "Settings file, compared with the controller")
        ->type_name("")
        ->required();
    diff->add_option_function<std::string>("FILE2", take, "A second settings file, compared with FILE instead")
        ->type_name("");
    diff->footer(
        "\nPrints KEY<TAB>value in the file<TAB>value in the controller (or in FILE2)\n"
        "for every settings-file key whose values differ, in the settings-file order\n"
        "(the time stamp and the working times are not compared). Status 0 when none\n"
        "differ, 1 when some do.\n"
        "With --json {count, differences: [{key, first, second}]}. Two files need no\n"
        "controller.");

}

int runDiff(CCliSession& s) {
    const SCliOptions& o = s.options();
    CLPGSettings first;
    if (int failed = s.readSettingsArgument(o.diffFiles[0], first))
        return failed;
    CLPGSettings second;
    if (o.diffFiles.size() == 2) {
        if (int failed = s.readSettingsArgument(o.diffFiles[1], second))
            return failed;
    } else {
        if (int failed = s.connect(false))
            return failed;
        // A group that could not be read holds no controller values to compare.
        if (int failed = s.refuseUnreadGroups())
            return failed;
        second = s.door().record();
    }
    const std::vector<SSettingsDifference> diffs = settingsDifferences(first, second);
    if (o.json) {
        s.print(cliJsonText(differencesJson(diffs)) + "\n");
    } else {
        std::string out;
        for (const auto& d : diffs)
            out += d.key + "\t" + settingsValueText(d.key, d.first) + "\t" + settingsValueText(d.key, d.second) + "\n";
        s.print(out);
    }
    return diffs.empty() ? kExitOk : kExitFailed;
}

}  // namespace

SCliCommand readCommand() {
    SCliCommand c;
    c.names = {"read"};
    c.add = addReadCommand;
    c.run = runRead;
    return c;
}

SCliCommand writeCommand() {
    SCliCommand c;
    c.names = {"write"};
    c.add = addWriteCommand;
    c.check = checkWrite;
    c.run = runWrite;
    return c;
}

SCliCommand backupsCommand() {
    SCliCommand c;
    c.names = {"backups"};
    c.add = addBackupsCommand;
    c.run = runBackups;
    return c;
}

SCliCommand diffCommand() {
    SCliCommand c;
    c.names = {"diff"};
    c.add = addDiffCommand;
    // Two files are compared without a controller.
    c.needsNoPort = [](const SCliOptions& o) { return o.diffFiles.size() == 2; };
    c.runFirst = [](CCliSession& s) -> std::optional<int> {
        if (s.options().diffFiles.size() == 2)
            return runDiff(s);
        return std::nullopt;
    };
    c.run = runDiff;
    return c;
}
