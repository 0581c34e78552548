// q385-sim: a simulated ORBINA controller on a pseudo-terminal.

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <string>

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "data/firmwarefile.h"
#include "data/rawrules.h"
#include "lang/language.h"
#include "lang/utf.h"
#include "link/lpgdevice.h"
#include "log/log.h"

#include "simcontroller.h"
#include "simimage.h"

namespace {

// This text is the --help description. The PORT line it mentions is the first thing main prints
// once the controller has started.
const char* kDescription =
    "q385-sim - a simulated ORBINA gas-injection controller.\n"
    "\n"
    "It behaves like a controller fitted to a warm four-cylinder car idling in the\n"
    "workshop: it sits on a pseudo-terminal, answers the PC program exactly as a\n"
    "controller on a serial cable would, keeps the settings you write to it, and\n"
    "reports live engine values (speed, injection times, gas pressure, vacuum,\n"
    "temperatures, voltage). Use it to learn the program, to try a calibration or\n"
    "a settings file without a car, or to test the program against a poor line.\n"
    "\n"
    "The first line it prints is\n"
    "    PORT /dev/pts/N\n"
    "the port to give the program (q385 --port /dev/pts/N, q385ctl --port ...).\n";

// This text is printed after the options in --help. It documents the control lines that serve
// hands, one by one, to the controller's command().
const char* kFooter =
    "\n"
    "While it runs it reads control lines on its standard input, one per line,\n"
    "and answers each with OK or ERROR: ...:\n"
    "    engine off|idle|drive    stop the engine, let it idle, or go for a drive\n"
    "                             (the drive repeats a sweep of 72 samples: six loads\n"
    "                             of 12 samples, petrol times 1.5 .. 6.5 ms; on gas the\n"
    "                             car's error of 10 % less 1 % per ms, less the setup-time\n"
    "                             corrections, shows in the petrol time)\n"
    "    fuel petrol|lpg          force the fuel at once (a fitter's switch)\n"
    "    errors B0 B1 B2 B3       set the controller's fault flags (e.g. errors 0 1 0 0)\n"
    "    silent on|off            stop / resume answering, like a pulled cable\n"
    "    refuse N                 refuse the next N write or switch requests\n"
    "    drop N                   lose the next N replies\n"
    "    refuse N BLOCK           refuse the next N reads of a settings block\n"
    "    drop N BLOCK             lose the next N replies to reads of a settings block\n"
    "                             (BLOCK: deviceInfo, statistics, base, advanced,\n"
    "                             extended, mainCorrection, setupTimes, sensors)\n"
    "    block NAME HEX           replace a settings block (base, advanced, extended,\n"
    "                             mainCorrection, setupTimes, sensors)\n"
    "    poke ADDRESS HEX         write bytes into the controller's memory\n"
    "    point RPM MS             hold the engine at a speed and petrol time (until engine ...)\n"
    "    fault NAME [ARGS]        give the car a fault (several may be set at once):\n"
    "      pressure-sag [PCT]     the reducer cannot keep its pressure under load: on gas,\n"
    "                             above a petrol duty (petrol ms x rpm / 120000) of 0.15\n"
    "                             the gas pressure falls, to PCT % (default 65) of the\n"
    "                             reducer's at 0.30 and more (e.g. point 5500 8)\n"
    "      cold-gas [C]           the reducer does not warm the gas: on gas it cools to\n"
    "                             C degrees (default 5) within seconds\n"
    "      weak-injector N [PCT]  the gas injector of cylinder N passes PCT % (default 35)\n"
    "                             of the gas: on gas the ECU lengthens that cylinder's\n"
    "                             petrol time, and with it the gas time, until its dose\n"
    "                             is right again; the controller's correction stays\n"
    "      small-nozzles [PCT]    every nozzle passes PCT % (default 50): the same on all\n"
    "                             cylinders, so long gas times at high rpm (point 6000 8)\n"
    "      lean|rich [FROM TO]    the gas map is lean or rich between petrol times FROM\n"
    "                             and TO ms (default all): on gas lambda 1 stays below\n"
    "                             0.2 V or above 0.8 V there\n"
    "      fallback [S]           the gas supply fails after S more seconds on gas\n"
    "                             (default 0): the pressure drops, and half a second\n"
    "                             below the changeover pressure the controller goes back\n"
    "                             to petrol by itself and blinks its lamps (as it does\n"
    "                             whenever the gas pressure stays that low)\n"
    "      none                   the car is sound again\n"
    "    state                    print everything it keeps, as one JSON line\n"
    "    help                     list the control lines on one line\n"
    "    quit                     end (so do Ctrl-C and SIGTERM)\n"
    "    refuse-write BLOCK on|off  refuse every write of a settings block until off\n"
    "    refuse-query CODE on|off   refuse every query CODE that wants an acknowledgement\n"
    "                             (1 LPG, 2 petrol, 3 auto, 10 restart ...) until off\n"
    "    silent-at-page N         fall silent at the N-th firmware page request from now\n"
    "    silent-after COMMAND N   fall silent once the N-th request with that command code\n"
    "                             from now has been answered (a write cut after a block)\n"
    "                             (not answered; 'silent off' brings it back; 0 cancels)\n"
    "\n"
    "The controller switches fuel about half a second after the program asks, as\n"
    "a real one does; on gas the car's petrol ECU trims its injection time until\n"
    "the main correction is right (1.60 ms unless --right-correction says\n"
    "otherwise), which is what the automatic calibration finds.\n"
    "\n"
    "Examples:\n"
    "    q385-sim --state ~/sim-car.json        a controller that remembers its settings\n"
    "    q385-sim --version 0x1FF --injectors 6 an older six-cylinder controller\n"
    "    q385-sim --drop-rate 0.2 --seed 7      a poor line that loses every fifth reply\n"
    "    q385-sim --fault weak-injector:3 --fault cold-gas:2\n"
    "                                           a car with a clogged injector on cylinder 3\n"
    "                                           and a cold reducer\n"
    "\n"
    "Firmware images: the controller takes a firmware update (programming mode,\n"
    "the pages, the restart) and keeps the pages it was sent (see 'state'). To\n"
    "have an image to send, 'q385-sim mkimg' writes a valid .img file, e.g.\n"
    "    q385-sim mkimg --out test.img --version 0x301 --size 20000 --seed 5\n"
    "    q385-sim mkimg --out mine.img --version 0x300 --family ORBINA --raw mine.bin\n"
    "See q385-sim mkimg --help.\n"
    "\n"
    "Programming mode: once programming has begun the controller's boot loader\n"
    "holds it until a flash completes (the finish request, then the restart). It\n"
    "answers only the programming requests (programming mode, the pages, finish,\n"
    "restart); identification, reads, writes and samples get no answer at all, as\n"
    "a real loader ignores them. An interrupted flash leaves it there across\n"
    "restarts and, with --state, across runs ('state' shows \"programming\": true).\n"
    "q385ctl flash FILE --recover programs it again.\n";

// Shown, together with kMkimgFooter, as the footer of the mkimg subcommand's help.
const char* kMkimgDescription =
    "Writes a valid firmware image file (.img) for trials and tests: the header\n"
    "with the version, the device family and the format mark, the payload with\n"
    "its filler, the check value, every byte scrambled as the format wants. The\n"
    "image is a raw file (--raw) or pseudo-random bytes of a chosen size (--size,\n"
    "--seed; the same seed gives the same bytes on every machine). The file is\n"
    "written whole or not at all. Nothing is simulated; the program ends at once.";

const char* kMkimgFooter =
    "\n"
    "Image sizes run from 8321 bytes (66 pages, the smallest the format carries) to\n"
    "90052 bytes. The program checks the family against the controller's (ORBINA)\n"
    "and asks before it programs a version lower than the controller's.\n"
    "Prints one line: WROTE FILE version V family NAME size BYTES pages N.\n";

// Declared here because runMkimg uses it before its definition below.
bool parseNumber(const std::string& text, unsigned long limit, unsigned long& out);

// The numbers are kept as text, so parseNumber can accept 0x and octal forms and check their
// ranges. The family defaults to the name the controller reports.
struct SMkimgOptions {
    std::string out;
    std::string version;
    std::string family = CLPGDevice::kDeviceName;  // what the controller reports
    std::string raw;
    std::string size;
    std::string seed = "1";
    std::string text;
    std::string formatMark = "257";
};

// Checks run in a fixed order: the version and format mark, then the image source (a raw file, or
// pseudo-random bytes from --size and --seed), then the family and text lengths. Usage errors
// return 2; a failed CFirmwareFile::write returns 1; success prints one WROTE line and returns 0.
int runMkimg(const SMkimgOptions& o) {
    auto fail = [](const std::string& why) {
        std::fprintf(stderr, "q385-sim mkimg: %s\n", why.c_str());
        return 2;
    };
    unsigned long version = 0, mark = 0;
    if (!parseNumber(o.version, 0xFFFF, version))
        return fail("--version must be a number from 0 to 0xFFFF (e.g. 768 or 0x300)");
    if (!parseNumber(o.formatMark, 0xFFFF, mark))
        return fail("--format-mark must be a number from 0 to 0xFFFF");
    std::vector<uint8_t> image;
    // The subcommand's callback has already required --raw or --size, so an empty raw means size
    // is given.
    if (!o.raw.empty()) {
        std::string error;
        if (!simReadRawImage(o.raw, image, error))
            return fail(error);
    } else {
        unsigned long size = 0, seed = 0;
        // parseNumber enforces only the upper bound; the lower bound is checked separately so the
        // message can name both.
        if (!parseNumber(o.size, CFirmwareFile::kMaxImageSize, size) ||
            size < CFirmwareFile::kMinImageSize)
            return fail("--size must be from " + std::to_string(CFirmwareFile::kMinImageSize) +
                        " to " + std::to_string(CFirmwareFile::kMaxImageSize) + " bytes");
        if (!parseNumber(o.seed, ULONG_MAX, seed))
            return fail("--seed must be a non-negative number");
        image = simPseudoRandomImage(size, seed);
    }
    if (o.family.size() > CFirmwareFile::kFamilyNameMax)
        return fail("--family takes at most " + std::to_string(CFirmwareFile::kFamilyNameMax) +
                    " characters");
    if (o.text.size() > CFirmwareFile::kFreeTextSize)
        return fail("--text takes at most " + std::to_string(CFirmwareFile::kFreeTextSize) +
                    " characters");
    std::string error;
    if (!CFirmwareFile::write(o.out, image, static_cast<uint16_t>(version), o.family,
                              static_cast<uint16_t>(mark), o.text, &error)) {
        std::fprintf(stderr, "q385-sim mkimg: %s\n", error.c_str());
        return 1;
    }
    char line[64];
    // Four uppercase hex digits: 768 prints as 0x0300.
    std::snprintf(line, sizeof line, "0x%04lX", version);
    // Names and the family as UTF-8, other bytes as \xNN.
    std::printf("WROTE %s version %s family %s size %zu pages %zu\n", utf8Escaped(o.out).c_str(), line,
                utf8Escaped(o.family).c_str(), image.size(),
                (image.size() + CFirmwareFile::kPageSize - 1) / CFirmwareFile::kPageSize);
    return 0;
}

// A leading '-' is rejected because strtoul would otherwise accept it and wrap the value around.
// Base 0 takes decimal, 0x hex and a leading 0 as octal ("010" is 8). Trailing characters, ERANGE
// and values over limit all fail.
bool parseNumber(const std::string& text, unsigned long limit, unsigned long& out) {
    if (text.empty() || text[0] == '-')
        return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoul(text.c_str(), &end, 0);
    return errno == 0 && *end == '\0' && out <= limit;
}

// Flushing after each line makes the PORT line and every answer reach a program reading through a
// pipe at once, not when a buffer fills.
void say(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Everything the command line gives, before it is checked.
struct SSimCommandLine {
    SSimOptions options;
    // The version and seed stay text until finishOptions checks them. An empty seed leaves the
    // controller's own default seed.
    std::string version = "0x300", seed, logLevel = "warn";
    std::vector<std::string> faults;
    bool noDiag = false, quitOnEof = false;
    SMkimgOptions mk;
};

// Each default_val is taken from the field's current value, so --help shows the SSimOptions
// defaults and unset options keep them.
void addSimOptions(CLI::App& app, SSimCommandLine& c) {
    app.add_option("--version", c.version,
                   "Firmware version the controller reports, e.g. 768 or 0x300 (3.0); "
                   "0x1FF and below answer the older sample request")
        ->type_name("N")
        ->default_str("0x300");
    app.add_option("--injectors", c.options.injectors, "Number of injectors (cylinders), 1 to 8")
        ->type_name("N")
        ->check(CLI::Range(1, 8))
        ->default_val(4);
    app.add_option("--family", c.options.family, "Device family in the identification reply (the program expects 24)")
        ->type_name("N")
        ->check(CLI::Range(0, 255))
        ->default_val(24);
    app.add_flag("--no-diag", c.noDiag, "Report a controller without live diagnostics");
    app.add_option("--serial", c.options.serial,
                   "Serial number: plain, up to 15 characters starting with three letters and a digit; "
                   "enciphered, up to 16 characters")
        ->type_name("TEXT")
        ->default_val(c.options.serial);
    app.add_flag("--enciphered-serial", c.options.encipheredSerial,
                 "Report the serial number enciphered, as some controllers do");
    app.add_option("--production-date", c.options.productionDate, "Production date, dd/mm/yyyy")
        ->type_name("DATE")
        ->default_val(c.options.productionDate);
    app.add_option("--state", c.options.statePath,
                   "Keep the controller's memory in this JSON file across runs (created when missing)")
        ->type_name("FILE");
    app.add_option("--link", c.options.linkPath, "Also make a symbolic link to the port at this path")
        ->type_name("PATH");
    app.add_flag("--baud-pacing", c.options.baudPacing, "Send replies at the real 38400-baud speed");
    app.add_option("--right-correction", c.options.rightCorrectionMs,
                   "Main correction (ms) at which the gas dose is right for this car")
        ->type_name("MS")
        ->default_val(c.options.rightCorrectionMs);
    app.add_option("--trim-settle", c.options.trimSettleSeconds,
                   "Seconds in which the car's ECU trims its petrol time on gas (shorter: a quicker car)")
        ->type_name("S")
        ->check(CLI::Range(0.001, 60.0))
        ->default_val(c.options.trimSettleSeconds);
    app.add_flag("--silent", c.options.silent, "Start without answering (see the control line 'silent')");
    app.add_option("--drop-rate", c.options.dropRate, "Chance (0..1) that a reply is lost")
        ->type_name("P")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--corrupt-rate", c.options.corruptRate, "Chance (0..1) that a reply arrives with a damaged byte")
        ->type_name("P")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--split-reply", c.options.splitReplyMs, "Send each reply in two pieces this many ms apart")
        ->type_name("MS")
        ->check(CLI::Range(0, 10000));
    app.add_option("--seed", c.seed, "Seed for the engine noise and the faults, to repeat a run exactly")
        ->type_name("N");
    app.add_option("--fault", c.faults,
                   "Give the car a fault from the start, as the control line 'fault' does, its words "
                   "separated by colons: pressure-sag[:PCT], cold-gas[:C], weak-injector:N[:PCT], "
                   "small-nozzles[:PCT], lean|rich[:FROM:TO], fallback[:S] (repeatable)")
        ->type_name("NAME[:ARG...]");
    app.add_flag("--quit-on-eof", c.quitOnEof, "End when the standard input ends (normally it keeps running)");
    app.add_option("--log-level", c.logLevel,
                   "How much the simulator logs on stderr: off, error, warn (default), info, "
                   "debug (frames it drops, damages or cannot read)")
        ->type_name("off|error|warn|info|debug")
        ->check(CLI::IsMember({"off", "error", "warn", "info", "debug"}));
}

// --raw and --size exclude each other, and --seed excludes --raw. The callback below requires one
// of the two. The callback holds mk by reference, so mk must outlive the parse; main passes c.mk,
// which does.
CLI::App* addMkimg(CLI::App& app, SMkimgOptions& mk) {
    CLI::App* mkimg = app.add_subcommand("mkimg", "Write a valid firmware image file (.img) and end");
    mkimg->footer(std::string("\n") + kMkimgDescription + "\n" + kMkimgFooter);
    mkimg->get_formatter()->column_width(30);
    mkimg->add_option("--out", mk.out, "The .img file to write")->type_name("FILE.img")->required();
    mkimg->add_option("--version", mk.version, "Image version, e.g. 768 or 0x300 (3.0)")
        ->type_name("N")
        ->required();
    mkimg->add_option("--family", mk.family, "Device family name, up to 18 characters")
        ->type_name("NAME")
        ->default_str(mk.family);
    CLI::Option* raw = mkimg->add_option("--raw", mk.raw, "Raw image to wrap (8321 to 90052 bytes)")
                           ->type_name("RAWFILE");
    CLI::Option* size = mkimg->add_option("--size", mk.size, "Or: pseudo-random image of this many bytes")
                            ->type_name("BYTES");
    mkimg->add_option("--seed", mk.seed, "Seed of the pseudo-random image")
        ->type_name("N")
        ->default_str("1")
        ->excludes(raw);
    mkimg->add_option("--text", mk.text, "Free text of the header, up to 10 characters")->type_name("TEXT");
    mkimg->add_option("--format-mark", mk.formatMark,
                      "Format mark (the program takes only 257; another one makes a file it refuses)")
        ->type_name("N")
        ->default_str("257");
    raw->excludes(size);
    // The callback runs after mkimg's options are parsed. The ValidationError it throws is a
    // CLI::ParseError, which main's catch turns into exit status 2.
    mkimg->callback([&mk = mk]() {
        if (mk.raw.empty() && mk.size.empty())
            throw CLI::ValidationError("mkimg", "give --raw RAWFILE or --size BYTES");
    });
    return mkimg;
}

// The numbers the parser leaves as text, and a note on a serial number the
// program will not show as typed. 0, or the status to end with (said).
int finishOptions(SSimCommandLine& c) {
    unsigned long number = 0;
    // The same parser as mkimg, so 768 and 0x300 are both accepted.
    if (!parseNumber(c.version, 0xFFFF, number)) {
        std::fprintf(stderr, "q385-sim: --version must be a number from 0 to 0xFFFF\n");
        return 2;
    }
    c.options.version = static_cast<uint16_t>(number);
    if (!c.seed.empty()) {
        char* end = nullptr;
        errno = 0;
        // strtoull gives the seed the full 64-bit range. A leading '-' is refused here too, since
        // strtoull would wrap it around.
        unsigned long long s = std::strtoull(c.seed.c_str(), &end, 0);
        if (errno != 0 || *end != '\0' || c.seed[0] == '-') {
            std::fprintf(stderr, "q385-sim: --seed must be a non-negative number\n");
            return 2;
        }
        c.options.seed = s;
    }
    // Each --fault is applied in turn to options.faults; the first one that fails ends the program
    // with 2.
    for (const std::string& fault : c.faults) {
        std::string error = simApplyFaultText(fault, c.options.faults);
        if (!error.empty()) {
            std::fprintf(stderr, "q385-sim: --fault %s: %s\n", fault.c_str(), error.c_str());
            return 2;
        }
    }
    c.options.diagnostics = !c.noDiag;
    // Only a plain serial of at most 15 characters is checked. The note is a warning only: the
    // status stays 0 and the serial is used as given.
    if (!c.options.encipheredSerial && c.options.serial.size() <= 15) {
        uint8_t raw[kSerialBytes] = {};
        std::copy(c.options.serial.begin(), c.options.serial.end(), raw);
        if (!serialIsPlainText(raw))
            std::fprintf(stderr,
                         "q385-sim: note: the program reads a serial that does not start with three letters "
                         "and a digit as an enciphered one; \"%s\" will not show as typed\n",
                         c.options.serial.c_str());
    }
    // The controller's problems while it runs are reported on stderr under the program's name.
    c.options.onError = [](const std::string& text) { std::fprintf(stderr, "q385-sim: %s\n", text.c_str()); };
    return 0;
}

// Answers on the port until a signal comes (or the standard input ends, with
// --quit-on-eof); each line of the standard input is a control command.
void serve(CSimController& sim, int sigFd, bool quitOnEof) {
    bool stdinOpen = true, quit = false;
    std::string pending;
    while (!quit) {
        // poll ignores an entry with a negative descriptor, so once stdin has ended only a signal
        // wakes the loop.
        pollfd fds[2] = {{sigFd, POLLIN, 0}, {stdinOpen ? STDIN_FILENO : -1, POLLIN, 0}};
        int r = ::poll(fds, 2, -1);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // A pending quit signal ends the loop without reading it from the descriptor; main then
        // stops the controller.
        if (fds[0].revents & POLLIN)
            break;
        // POLLHUP and POLLERR are included, so a closed or broken stdin is read and seen as its
        // end rather than waking poll again and again.
        if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buf[4096];
            ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            // End of input, or a read error, stops reading stdin; the simulator keeps answering
            // unless --quit-on-eof was given.
            if (n <= 0) {
                stdinOpen = false;
                if (quitOnEof)
                    break;
                continue;
            }
            // Input is buffered until a newline, so a command split across reads runs only when
            // whole. Text with no final newline waits.
            pending.append(buf, static_cast<size_t>(n));
            size_t eol;
            // Testing quit here keeps the lines after a quit command in the same read from
            // running.
            while (!quit && (eol = pending.find('\n')) != std::string::npos) {
                std::string line = pending.substr(0, eol);
                pending.erase(0, eol + 1);
                // Takes off a carriage return, so lines ending in CR LF give the same command.
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                say(sim.command(line, &quit));
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The simulator speaks English throughout, including the file problems
    // the shared readers describe.
    setCurrentLanguage(kEnglish);
    CLI::App app(kDescription, "q385-sim");
    app.footer(kFooter);
    app.get_formatter()->column_width(34);
    SSimCommandLine c;
    addSimOptions(app, c);
    CLI::App* mkimg = addMkimg(app, c.mk);
    // Either no subcommand (the simulator) or mkimg alone.
    app.require_subcommand(0, 1);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help ends with 0; every usage error with 2, as the checks below do.
        return app.exit(e) == 0 ? 0 : 2;
    }
    {
        q385log::Level level = q385log::Level::Warn;
        // If parsing fails, level keeps Warn; the IsMember check has already limited the text.
        q385log::parseLevel(c.logLevel, level);
        q385log::setLevel(level);
    }
    // mkimg returns before finishOptions, so the simulator's options are never checked for it.
    if (*mkimg)
        return runMkimg(c.mk);
    if (int status = finishOptions(c))
        return status;

    // Signals are taken by the main loop alone; the I/O thread inherits the mask.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGINT);
    sigaddset(&quitSignals, SIGTERM);
    sigaddset(&quitSignals, SIGHUP);
    // Blocking comes before start(), so every thread the controller creates inherits the mask; the
    // three signals then reach the process only through sigFd, which serve polls.
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);
    // Without this, writing to a closed stdout would kill the process with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);  // a reader of our output may go away
    int sigFd = signalfd(-1, &quitSignals, SFD_CLOEXEC);

    CSimController sim(c.options);
    std::string port;
    try {
        // start() gives the pseudo-terminal's path; a CSimError there ends the program with 2
        // before anything is printed on stdout.
        port = sim.start();
    } catch (const CSimError& e) {
        std::fprintf(stderr, "q385-sim: %s\n", e.what());
        return 2;
    }
    // The PORT line is always the first line on stdout, so a caller can read the port before
    // sending anything.
    say("PORT " + port);

    serve(sim, sigFd, c.quitOnEof);
    // Reached after a signal, a read failure in poll, a quit command, or (with --quit-on-eof) the
    // end of stdin.
    sim.stop();
    return 0;
}
