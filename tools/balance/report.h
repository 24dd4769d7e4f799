// The balance report: the figures of all runs in short tables, each goal with its verdict.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "jobs.h"

namespace balance {

struct ReportInfo {
  std::string command;  // the command line that regenerates the report
  std::string csvName;  // where the rows are kept, as the report names it
  std::string notes;    // hand-written findings (markdown), put after the goals
};

// Markdown for docs/: the method, the tables and what falls short.
void writeReport(const std::vector<Row>& rows, const ReportInfo& info, std::ostream& out);

}  // namespace balance
