// The window's speed as a user feels it: from start-up to a shown window, and from a click on
// "Ввести" at N = 100 to the result dialog on the screen. Runs headless (offscreen platform).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/HeadlessGui.h"
#include "platform/widgets/TApplication.h"
#include "tests/support/BackgroundDirectory.h"
#include "tests/support/PointTableCells.h"
#include "tests/support/QtControls.h"
#include "tests/support/RandomTables.h"
#include "ui/Unit1.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double applicationSeconds = 0;

// What the program does after the application object exists: the form from its description,
// FormCreate, then the window shown and painted once.
void BM_StartUpToShownWindow(benchmark::State& state) {
  BackgroundDirectory directory("bench-start-up");
  for (auto _ : state) {
    auto form = std::make_unique<TForm1>();
    form->DoCreate();
    Q(form.get())->show();
    if (!QTest::qWaitForWindowExposed(Q(form.get())))
      state.SkipWithError("the window was not shown");
    QApplication::processEvents();
    state.PauseTiming();
    form.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["application_object_ms"] = applicationSeconds * 1000;
}
BENCHMARK(BM_StartUpToShownWindow)->Unit(benchmark::kMillisecond);

void FillTable(TForm1& form, size_t n) {
  while (form.UpDown1->Position() < static_cast<int>(n)) form.UpDown1->Step(btNext);
  WritePointTable(*form.StringGrid1, RandomPairs(2026, n));
}

// Timed until the dialog's own event loop runs, that is until it is on the screen; then closed.
void BM_SolveClickToDialogShown(benchmark::State& state) {
  BackgroundDirectory directory("bench-solve");
  TForm1 form;
  form.DoCreate();
  FillTable(form, static_cast<size_t>(state.range(0)));
  Q(&form)->show();
  if (!QTest::qWaitForWindowExposed(Q(&form))) state.SkipWithError("the window was not shown");
  for (auto _ : state) {
    double shownAfter = -1;
    const Clock::time_point start = Clock::now();
    QTimer::singleShot(0, [&] {
      shownAfter = SecondsSince(start);
      if (QWidget* dialog = QApplication::activeModalWidget())
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(Q(form.Button1), Qt::LeftButton);
    if (shownAfter < 0) state.SkipWithError("no dialog was shown");
    state.SetIterationTime(shownAfter);
  }
}
BENCHMARK(BM_SolveClickToDialogShown)
    ->Arg(3)
    ->Arg(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A point-set file of range(0) rows pasted at the table's first cell over the start-up table
// (N becomes range(0)), drawn, then taken back with Ctrl+Z (N back to 3), drawn: the pair of
// them per iteration, rotating over five seeded tables.
void BM_PasteTableAndUndo(benchmark::State& state) {
  BackgroundDirectory directory("bench-paste");
  TForm1 form;
  form.DoCreate();
  Q(&form)->show();
  if (!QTest::qWaitForWindowExposed(Q(&form))) state.SkipWithError("the window was not shown");
  std::vector<std::string> files;
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    const PointTable table = RandomPairs(seed, static_cast<size_t>(state.range(0)));
    std::string file;
    for (size_t i = 0; i < table.red.size(); ++i) {
      file += std::to_string(table.red[i].X) + "\t" + std::to_string(table.red[i].Y) + "\t" +
              std::to_string(table.blue[i].X) + "\t" + std::to_string(table.blue[i].Y) + "\n";
    }
    files.push_back(file);
  }
  size_t next = 0;
  for (auto _ : state) {
    form.StringGrid1->SetCurrentCell(1, 1);
    form.StringGrid1->PasteBlock(files[next++ % files.size()]);
    QApplication::processEvents();
    form.StringGrid1->Undo();
    QApplication::processEvents();
  }
  if (form.UpDown1->Position() != 3) state.SkipWithError("N did not come back to 3");
}
BENCHMARK(BM_PasteTableAndUndo)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  PreferOffscreenPlatform();
  const Clock::time_point start = Clock::now();
  TApplication application(argc, argv);
  applicationSeconds = SecondsSince(start);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
