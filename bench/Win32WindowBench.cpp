// The Windows window's speed inside its own process (under Wine, the rest of a start is Wine's):
// the application object, then the form made, FormCreate run and the window shown and painted,
// each timed apart, the first time (as a start has it) and again; and a point-set file of 100
// rows pasted at the first cell (N 3 to 100) and its Ctrl+Z, each until the window is painted.
// Google Benchmark has no mingw-w64 build in Debian, so the runs are timed here: the median,
// least and greatest of each. Reads 1.bmp from the current folder, as the program does.
// Usage: win32_window_bench [RUNS]   (default 20)
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/TApplication.h"
#include "platform/win32/Win32Peers.h"
#include "tests/support/RandomTables.h"
#include "ui/Unit1.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsOf(const std::function<void()>& step) {
  const Clock::time_point start = Clock::now();
  step();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// What the window has left to do after a change: its queued messages, then any painting due.
void Settle(TForm& form) {
  Application->ProcessMessages();
  ::RedrawWindow(HandleOf(form), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Report(const char* what, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::printf("%-52s median %7.2f ms  (%.2f to %.2f, %zu runs)\n", what, times[times.size() / 2],
              times.front(), times.back(), times.size());
}

struct StartTimes {
  double made = 0, created = 0, shown = 0;
};

StartTimes StartOnce(std::unique_ptr<TForm1>& form) {
  StartTimes times;
  times.made = MillisecondsOf([&] { form = std::make_unique<TForm1>(); });
  times.created = MillisecondsOf([&] { form->DoCreate(); });
  times.shown = MillisecondsOf([&] {
    form->Show();
    Settle(*form);
  });
  return times;
}

void ReportStarts(int runs) {
  std::unique_ptr<TForm1> form;
  const StartTimes first = StartOnce(form);
  std::printf("%-52s %7.2f ms\n", "first form made (controls and their windows)", first.made);
  std::printf("%-52s %7.2f ms\n", "first FormCreate (background, table, plane)", first.created);
  std::printf("%-52s %7.2f ms\n", "first window shown and painted", first.shown);
  std::vector<double> made, created, shown;
  for (int run = 0; run < runs; ++run) {
    form.reset();
    Application->ProcessMessages();
    const StartTimes again = StartOnce(form);
    made.push_back(again.made);
    created.push_back(again.created);
    shown.push_back(again.shown);
  }
  Report("form made again", made);
  Report("FormCreate again", created);
  Report("window shown and painted again", shown);
}

std::string PointSetFile(uint64_t seed, size_t rows) {
  const PointTable table = RandomPairs(seed, rows);
  std::string file;
  for (size_t i = 0; i < rows; ++i) {
    file += std::to_string(table.red[i].X) + "\t" + std::to_string(table.red[i].Y) + "\t" +
            std::to_string(table.blue[i].X) + "\t" + std::to_string(table.blue[i].Y) + "\r\n";
  }
  return file;
}

// Rotating over five seeded tables.
void ReportPasteAndUndo(int runs) {
  TForm1 form;
  form.DoCreate();
  form.Show();
  Settle(form);
  std::vector<std::string> files;
  for (uint64_t seed = 1; seed <= 5; ++seed) files.push_back(PointSetFile(seed, 100));
  std::vector<double> pastes, undos;
  for (int run = 0; run < runs; ++run) {
    form.StringGrid1->SetCurrentCell(1, 1);
    pastes.push_back(MillisecondsOf([&] {
      form.StringGrid1->PasteBlock(files[static_cast<size_t>(run) % files.size()]);
      Settle(form);
    }));
    undos.push_back(MillisecondsOf([&] {
      form.StringGrid1->Undo();
      Settle(form);
    }));
    if (form.UpDown1->Position() != 3) {
      std::fprintf(stderr, "N did not come back to 3 after the undo\n");
      std::exit(1);
    }
  }
  Report("paste of 100 rows at the first cell, painted", pastes);
  Report("its Ctrl+Z, painted", undos);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  std::unique_ptr<TApplication> application;
  const double applicationTime =
      MillisecondsOf([&] { application = std::make_unique<TApplication>(argc, argv); });
  std::printf("%-52s %7.2f ms\n", "application object (COM, common controls)", applicationTime);
  ReportStarts(runs);
  ReportPasteAndUndo(runs);
  return 0;
}
