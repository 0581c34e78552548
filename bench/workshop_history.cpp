// Time of a history query on a full workshop database: 100 000 synthetic
// visits (20 000 controllers with a vehicle each, five visits of three events
// each), then the plate queries q385ctl history makes, each timed as the
// command runs it (the visits with their events and vehicle). The exit
// status is 1 when the slowest query is over its limit.
//
//   build/bench/bench_workshop_history [VISITS]
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "workshop/workshopdb.h"

namespace fs = std::filesystem;
using TClock = std::chrono::steady_clock;

namespace {

// The limit is checked against the worst of fifteen runs of each query, and each run includes
// opening the file; any query at or over it, or finding a different number of visits, makes the
// exit status 1.
constexpr double kLimitMs = 50.0;
// Visits are dealt to the controllers in turn, so each controller gets this many when the visit
// count is a multiple of it; every matching query expects this count.
constexpr int kVisitsPerController = 5;

// Zero-pads the number to five digits between "WX " and "A": 12345 gives "WX 12345A". Larger
// numbers give more digits, and the 16-byte buffer still holds them.
std::string plateOf(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "WX %05dA", i);
    return text;
}

double msSince(TClock::time_point start) {
    return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    // The floor of kVisitsPerController keeps controllers at least 1, so k % controllers below
    // never divides by zero; a non-numeric argument gives 0 from atoi and so becomes 5. The
    // division is an integer one: 100003 visits give 20000 controllers, and controllers 1 to 3 get
    // a sixth visit.
    const int visits = argc > 1 ? std::max(kVisitsPerController, std::atoi(argv[1])) : 100000;
    const int controllers = visits / kVisitsPerController;
    // The process id keeps parallel runs from sharing a file; the whole directory is removed
    // before the exit.
    const fs::path dir = fs::temp_directory_path() / ("q385-bench-history-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "workshop.db").string();

    CWorkshopDb db;
    db.open(path);
    auto start = TClock::now();
    {
        // Filled in one transaction with the schema's own tables.
        SQLite::Database& raw = db.database();
        // With no BEGIN, SQLite commits every INSERT on its own, which makes a fill of hundreds of
        // thousands of rows far slower.
        raw.exec("BEGIN");
        // Controller ids are given as i + 1, so vehicles and visits can refer to them without
        // reading back a rowid.
        SQLite::Statement c(raw, "INSERT INTO controllers(id, serial, device_name, firmware, production_date, "
                                 "injectors, first_seen, last_seen) VALUES(?, ?, 'ORBINA', '3.0', '01/02/2024', 4, ?, ?)");
        SQLite::Statement v(raw, "INSERT INTO vehicles(controller_id, plate, vin, make, model, engine, year, odometer, "
                                 "owner, phone) VALUES(?, ?, ?, 'Skoda', 'Octavia', 1598, 2015, 180000, ?, '600100200')");
        SQLite::Statement vi(raw, "INSERT INTO visits(controller_id, started, ended, program, port, firmware) "
                                  "VALUES(?, ?, ?, 'q385ctl', '/dev/ttyUSB0', '3.0')");
        SQLite::Statement e(raw, "INSERT INTO events(visit_id, time, kind, ok, detail) VALUES(?, ?, ?, 1, ?)");
        const int64_t t0 = 1700000000;
        for (int i = 0; i < controllers; ++i) {
            char serial[16], vin[24];
            std::snprintf(serial, sizeof serial, "ORB%07d", i);
            std::snprintf(vin, sizeof vin, "WVWZZZ1JZ%08d", i);
            c.bind(1, i + 1);
            c.bind(2, serial);
            c.bind(3, t0);
            c.bind(4, t0);
            // Resetting after exec lets the same prepared statement run again with the next
            // controller's values.
            c.exec();
            c.reset();
            v.bind(1, i + 1);
            v.bind(2, plateOf(i));
            v.bind(3, vin);
            v.bind(4, "Owner " + std::to_string(i));
            v.exec();
            v.reset();
        }
        // With 20000 controllers, visits 0 and 20000 both belong to controller 1, 20000 × 600 s
        // apart.
        for (int k = 0; k < visits; ++k) {
            // Visits of all controllers interleaved in time, as a workshop sees them.
            const int controller = k % controllers + 1;
            // int64_t{k} makes the product 64-bit; with a large VISITS argument, k * 600 in int
            // would overflow.
            const int64_t started = t0 + int64_t{k} * 600;
            vi.bind(1, controller);
            vi.bind(2, started);
            vi.bind(3, started + 300);
            vi.exec();
            vi.reset();
            // The visit's new rowid ties its three events to it.
            const int64_t visitId = raw.getLastInsertRowid();
            const char* kinds[] = {"read", "backup", "write"};
            for (int n = 0; n < 3; ++n) {
                e.bind(1, visitId);
                e.bind(2, started + n);
                e.bind(3, kinds[n]);
                e.bind(4, std::string(kinds[n]) + ": m_base, m_adv, m_mainCorr");
                e.exec();
                e.reset();
            }
        }
        raw.exec("COMMIT");
        // ANALYZE stores table statistics for SQLite's query planner, so the timed searches are
        // planned as on a database that has them.
        raw.exec("ANALYZE");
    }
    std::printf("filled %d visits of %d controllers in %.1f s (%s, %.1f MB)\n", visits, controllers,
                msSince(start) / 1000.0, path.c_str(), static_cast<double>(fs::file_size(path)) / 1e6);

    struct SQuery {
        const char* what;
        std::string query;
        size_t expected;  // visits found
    };
    // Each query has a known match. With 20000 controllers, "plate, lower case" is "wx 19999A"
    // (checks case-insensitive matching), "part of a plate" is "12345A", the serial belongs to
    // controller 42, and "JZ00000777" is the tail of VIN "WVWZZZ1JZ00000777".
    const std::vector<SQuery> queries = {
        {"whole plate", plateOf(controllers / 2), kVisitsPerController},
        {"plate, lower case", "wx " + plateOf(controllers - 1).substr(3, 6), kVisitsPerController},
        {"part of a plate", plateOf(12345).substr(3), kVisitsPerController},
        {"serial", "ORB0000042", kVisitsPerController},
        {"end of a VIN", "JZ00000777", kVisitsPerController},
        {"no match", "NO SUCH CAR", 0},
    };
    // The writer is closed first, so every timed reader opens the file afresh, as a separate
    // command would.
    db.close();
    {
        std::vector<double> times;
        for (int run = 0; run < 15; ++run) {
            const auto t = TClock::now();
            CWorkshopDb reader;
            reader.openExisting(path);
            times.push_back(msSince(t));
        }
        std::sort(times.begin(), times.end());
        // With fifteen sorted times, index 7 is the median.
        std::printf("%-35s median %6.2f ms\n", "opening the file alone", times[times.size() / 2]);
    }
    bool over = false;
    for (const SQuery& q : queries) {
        // As q385ctl history runs it: the file opened for reading, then the query.
        std::vector<double> times;
        size_t found = 0;
        for (int run = 0; run < 15; ++run) {
            const auto t = TClock::now();
            CWorkshopDb reader;
            reader.openExisting(path);
            // Only the last run's count is kept; every run searches the same file.
            found = reader.search(q.query).size();
            times.push_back(msSince(t));
        }
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2], worst = times.back();
        const bool ok = worst < kLimitMs && found == q.expected;
        over = over || !ok;
        std::printf("%-20s %-14s %zu visits  median %6.2f ms  worst %6.2f ms  (limit %.0f ms)%s\n", q.what,
                    q.query.c_str(), found, median, worst, kLimitMs, ok ? "" : "  OVER");
    }
    // The error_code overload reports a failed removal in ec instead of throwing, so the exit
    // status still comes from the queries.
    std::error_code ec;
    fs::remove_all(dir, ec);
    return over ? 1 : 0;
}
