#pragma once
// What the workshop-database targets share: every reader of the database, run
// over a file whatever it holds, as the history, the report and the window's
// workshop screen run them. A reader may fail with CWorkshopError and nothing
// else (the screen with a text of its own); whatever it returns is turned into
// the rows and the reports the user sees.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/settingsbackup.h"
#include "data/lpgsettings.h"
#include "data/settingsfile.h"
#include "fuzzinput.h"
#include "fuzzlsan.h"
#include "lang/language.h"
#include "screens/reportfill.h"
#include "screens/workshopscreen.h"
#include "workshop/report.h"
#include "workshop/workshopdb.h"

// Removes the database file's companions SQLite leaves beside it.
inline void fuzzRemoveSqliteCompanions(const std::string& path) {
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        std::remove((path + suffix).c_str());
}

// The report of a visit as the user gets it: HTML always, the PDF when asked
// (it takes far longer).
inline void fuzzRenderReport(const SReportData& data, int language, bool pdf) {
    const std::string html = renderReportHtml(data, language);
    if (html.rfind("<!DOCTYPE html>", 0) != 0)
        std::abort();
    if (pdf) {
        std::string why;
        const std::string bytes = renderReportPdf(data, language, why);
        if (bytes.rfind("%PDF-", 0) != 0)
            std::abort();
    }
}

// The report of a controller as `report QUERY` makes it from its newest
// snapshot: the settings file read back with what a backup keeps outside it,
// the vehicle and the newest error codes and calibration recorded.
inline void fuzzStoredReport(CWorkshopDb& db, const std::string& serial) {
    const std::optional<std::pair<int64_t, std::string>> snapshot = db.latestSnapshot(serial);
    if (!snapshot)
        return;
    const std::string file = fuzzScratchPath("ws") + ".written";
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f || std::fwrite(snapshot->second.data(), 1, snapshot->second.size(), f) != snapshot->second.size() ||
        std::fclose(f) != 0)
        std::abort();  // the harness's own failure
    CLPGSettings settings;
    if (readSettingsFile(file, settings) != ESettingsLoad::Ok)
        return;
    applyBackupExtras(readBackupExtras(file), settings);
    SReportData data;
    fillReportHeader(data);
    fillReportFromSettings(data, settings);
    data.serial = serial;
    data.vehicle = CWorkshopScreen::reportVehicle(db.vehicle(serial));
    if (const std::optional<SWorkshopEvent> errors = db.latestEvent(serial, workshop_kind::kErrors); errors && errors->ok)
        data.errors = reportErrorLinesOf(errors->detail);
    if (const std::optional<SWorkshopEvent> calibration = db.latestEvent(serial, workshop_kind::kCalibration))
        data.lastCalibration = calibration->detail;
    fuzzRenderReport(data, kEnglish, false);
}

// The readers of the database itself, as the command line uses them.
inline void fuzzReadWorkshopDb(const std::string& path, bool readOnly) {
    CWorkshopDb db;
    try {
        db.openExisting(path, readOnly);
    } catch (const CWorkshopError&) {
        return;
    }
    auto attempt = [](auto&& read) {
        try {
            read();
        } catch (const CWorkshopError&) {
        }
    };
    std::vector<SWorkshopControllerEntry> controllers;
    attempt([&] { controllers = db.controllers("", 8); });
    attempt([&] { (void)db.controllers("a%_\\", 8); });
    for (const SWorkshopControllerEntry& e : controllers) {
        const std::string& serial = e.controller.serial;
        attempt([&] { (void)db.controller(serial); });
        attempt([&] { (void)db.vehicle(serial); });
        attempt([&] { (void)db.backups(serial); });
        attempt([&] { (void)db.latestSnapshot(serial); });
        attempt([&] { (void)db.latestEvent(serial, workshop_kind::kErrors); });
        attempt([&] { (void)db.latestEvent(serial, workshop_kind::kCalibration); });
        attempt([&] { fuzzStoredReport(db, serial); });
    }
    std::vector<SWorkshopVisit> visits;
    attempt([&] { visits = db.search("", 8); });
    attempt([&] { (void)db.search("Ż", 4); });
    for (const SWorkshopVisit& v : visits) {
        attempt([&] { (void)db.visit(v.id); });
        attempt([&] { (void)db.visitBackup(v.id); });
        attempt([&] { (void)db.visitSnapshot(v.id); });
    }
    for (int64_t id : {int64_t{0}, int64_t{-1}, INT64_MAX})
        attempt([&] { (void)db.visit(id); });
    attempt([&] { (void)db.backups(); });
    attempt([&] { (void)db.integrityCheck(); });
}

// The window's workshop screen over the file: its lists as rows of text, the
// vehicle dialog's form, and the report of every visit it lists.
inline void fuzzReadWorkshopScreen(const std::string& path, bool pdf) {
    CWorkshopScreen screen(path);
    int reports = 0;
    for (const SWorkshopControllerEntry& e : screen.controllers("", 8)) {
        (void)CWorkshopScreen::controllerRow(e);
        (void)CWorkshopScreen::formOf(screen.vehicle(e.controller.serial));
        for (const SWorkshopVisit& v : screen.visits(e.controller.serial, 8)) {
            (void)CWorkshopScreen::visitRow(v);
            (void)CWorkshopScreen::eventsSummary(v);
            for (const SWorkshopEvent& ev : v.events)
                (void)CWorkshopScreen::eventRow(ev);
            SReportData data;
            if (reports < 4 && screen.reportOfVisit(v.id, data)) {
                fuzzRenderReport(data, reports % 2 ? kEnglish : kPolish, pdf && reports == 0);
                ++reports;
            }
        }
    }
}
