// The installation report's renderers fed a report of any content: texts of
// any bytes and length (not UTF-8, control bytes, markup), any number of rows,
// corrections and error lines, map and curve values far beyond the
// controller's range, any language number. The HTML is a document whose
// markup comes from the renderer alone: it has exactly the tags of the same
// report with harmless texts. The PDF is a PDF, and the printed page an image.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "fuzzinput.h"
#include "fuzzlsan.h"
#include "lang/language.h"
#include "workshop/report.h"

namespace {

// A text: mostly short, now and then long.
std::string text(CFuzzCursor& in) {
    const uint8_t n = in.byte();
    if (n == 0xFF) {
        const uint16_t length = in.word() % 3000;
        return std::string(length, static_cast<char>(in.byte()));
    }
    return std::string(in.take(n % 40));
}

std::optional<std::string> maybe(CFuzzCursor& in) {
    if (in.byte() & 1)
        return text(in);
    return std::nullopt;
}

// A number for a map cell or a curve point: in range, or anywhere an int goes.
int number(CFuzzCursor& in) {
    switch (in.byte() % 8) {
    case 0: return INT_MIN;
    case 1: return INT_MAX;
    case 2: return static_cast<int>(in.word() | static_cast<uint32_t>(in.word()) << 16);
    default: return static_cast<int8_t>(in.byte());
    }
}

SReportData reportOf(CFuzzCursor& in) {
    SReportData d;
    d.workshopName = text(in);
    d.installerName = text(in);
    d.date = text(in);
    SReportVehicle& v = d.vehicle;
    for (std::optional<std::string>* f : {&v.plate, &v.vin, &v.make, &v.model, &v.engine, &v.year, &v.odometer,
                                          &v.owner, &v.phone})
        *f = maybe(in);
    d.serial = text(in);
    d.firmware = text(in);
    d.productionDate = text(in);
    d.installation.present = in.byte() & 1;
    d.installation.date = text(in);
    d.installation.installer = text(in);
    d.installation.injectorSize = text(in);
    d.installation.engineCapacity = text(in);
    for (int n = in.byte() % 24; n > 0; --n)
        d.mainSettings.push_back({text(in), text(in)});
    for (int n = in.byte() % 40; n > 0; --n)
        d.mainCorrections.push_back(text(in));
    d.lastCalibration = maybe(in);
    // The map: one value for all, or cell by cell.
    const uint8_t mapMode = in.byte();
    for (auto& row : d.map)
        for (int& cell : row)
            cell = mapMode & 1 ? number(in) : static_cast<int8_t>(mapMode);
    for (int& point : d.curve)
        point = number(in);
    if (in.byte() & 1) {
        std::vector<std::string> errors;
        for (int n = in.byte() % 80; n > 0; --n)
            errors.push_back(text(in));
        d.errors = std::move(errors);
    }
    d.nextInspection = text(in);
    return d;
}

// The same report with every text "x" (an empty one stays empty: it is laid
// out otherwise).
SReportData harmless(SReportData d) {
    auto x = [](std::string& s) {
        if (!s.empty())
            s = "x";
    };
    auto xo = [&](std::optional<std::string>& s) {
        if (s)
            x(*s);
    };
    for (std::string* s : {&d.workshopName, &d.installerName, &d.date, &d.serial, &d.firmware, &d.productionDate,
                           &d.installation.date, &d.installation.installer, &d.installation.injectorSize,
                           &d.installation.engineCapacity, &d.nextInspection})
        x(*s);
    SReportVehicle& v = d.vehicle;
    for (std::optional<std::string>* f : {&v.plate, &v.vin, &v.make, &v.model, &v.engine, &v.year, &v.odometer,
                                          &v.owner, &v.phone})
        xo(*f);
    for (SReportRow& r : d.mainSettings) {
        x(r.label);
        x(r.value);
    }
    for (std::string& c : d.mainCorrections)
        x(c);
    xo(d.lastCalibration);
    if (d.errors)
        for (std::string& e : *d.errors)
            x(e);
    return d;
}

size_t count(const std::string& s, char c) {
    size_t n = 0;
    for (char k : s)
        n += k == c;
    return n;
}

}  // namespace

// Every allocation a page keeps past its input is in the font stack's caches,
// which the leak check passes over (fuzzlsan.h): the check finds nothing here
// and took half the run. Off unless asked for (the growth of a process that
// renders report after report is a unit test's).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args(*argv, *argv + *argc);
    static char noLeakCheck[] = "-detect_leaks=0";
    for (const char* a : args)
        if (std::strncmp(a, "-detect_leaks=", 14) == 0)
            return 0;
    args.insert(args.begin() + 1, noLeakCheck);
    *argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CFuzzCursor in(data, size);
    const uint8_t how = in.byte();
    const int language = static_cast<int>(in.byte() % (kLanguageCount + 2)) - 1;
    const SReportData report = reportOf(in);

    const std::string html = renderReportHtml(report, language);
    const std::string plain = renderReportHtml(harmless(report), language);
    const std::string end = "</body>\n</html>\n";
    if (html.rfind("<!DOCTYPE html>\n", 0) != 0 || html.size() < end.size() ||
        html.compare(html.size() - end.size(), end.size(), end) != 0)
        std::abort();
    // Every '<' and '>' of a text is escaped; quotes too, so no attribute is opened.
    if (count(html, '<') != count(plain, '<') || count(html, '>') != count(plain, '>') ||
        count(html, '"') != count(plain, '"'))
        std::abort();

    // The pages take far longer than the HTML: a quarter of the inputs make
    // the PDF, one in sixteen the printed page.
    if ((how & 3) == 1) {
        std::string why;
        const std::string pdf = renderReportPdf(report, language, why);
        if (pdf.rfind("%PDF-", 0) != 0 || pdf.find("%%EOF") == std::string::npos)
            std::abort();
    }
    if ((how & 15) == 3) {
        const std::string png = renderReportPng(report, language, 30 + (how >> 4));
        if (png.rfind("\x89PNG\r\n\x1a\n", 0) != 0)
            std::abort();
    }
    return 0;
}
