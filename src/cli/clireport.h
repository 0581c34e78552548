#pragma once
// q385ctl report: the installation report of the connected controller as a
// PDF or HTML file.

#include <string>

class CCliUiHost;
class CLPGDevDoc;
struct SCliOptions;

namespace CLI {
class App;
}

enum class EReportFormat { None, Pdf, Html };
// The format a file name asks for by its extension (.pdf, .html or .htm, in
// any case); None for anything else.
EReportFormat reportFormatOf(const std::string& path);

// Adds the command and its options to the parser.
void addReportCommand(CLI::App& app, SCliOptions& o);

// What is checked before any port is opened: the format, a stored vehicle's
// QUERY (it needs the workshop database), the place of the file. kExitOk to
// go on and connect; otherwise said, and the status to end with.
int reportBeforeConnect(const SCliOptions& o, CCliUiHost& host);
// Reads what the report needs from the connected controller and writes it.
int runReportCommand(CLPGDevDoc& doc, const SCliOptions& o, CCliUiHost& host);
