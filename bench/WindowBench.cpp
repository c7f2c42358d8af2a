// The window's speed as a user feels it: from start-up to a shown window, and from a click on
// "Ввести" at N = 100 to the result dialog on the screen. Runs headless (offscreen platform).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>
#include <string>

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
