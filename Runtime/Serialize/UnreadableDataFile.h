#pragma once
// A file of the data that exists but cannot be read (cut short, corrupted, or a folder in its place),
// or one that the data names but that is not there. The readers report it where they give up on
// it; the player, which cannot run on damaged or incomplete data, ends its run with a non-zero status
// once the frame is over. Any thread.

#include <string>

void ReportUnreadableDataFile(const std::string& path);
void ReportMissingDataFile(const std::string& path);
// The first file reported in this process; empty when none.
std::string GetUnreadableDataFile();
// What is wrong with that file: "could not be read" or "is missing"; empty when none was reported.
std::string GetUnreadableDataFileFault();
