// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/ActionBench.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include "model/Clock.h"
#include "model/ClockRules.h"
#include "model/RandomSource.h"
#include "model/WorldGeneration.h"
#include "screens/GameSession.h"
#include "storage/PlayerSettings.h"
#include "storage/SavedGameFile.h"
#include "story/Dialogs.h"

namespace {

class FixedClock final : public Clock {
  public:
    int hourValue = 12;
    int hour() const override { return hourValue; }
    int minute() const override { return 0; }
    int second() const override { return 0; }
    void pause() override {}
};

class SilentDialogs final : public Dialogs {
  public:
    void message(const QString&) override {}
    bool question(const QString&) override { return false; }
    QString prompt(const QString&) override { return {}; }
};

using Clocked = std::chrono::steady_clock;

double Milliseconds(Clocked::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

class Recorder {
  public:
    // Runs action, then lets the repaint it asked for happen.
    template <typename Action>
    void time(const std::string& name, Action&& action) {
        ActionTimes& times = find(name);
        const double cpuStart = ThreadCpuMilliseconds();
        const auto start = Clocked::now();
        action();
        const auto handled = Clocked::now();
        QApplication::processEvents();
        const auto painted = Clocked::now();
        times.cpu.push_back(ThreadCpuMilliseconds() - cpuStart);
        times.handler.push_back(Milliseconds(handled - start));
        times.painted.push_back(Milliseconds(painted - start));
    }
    // A sample made of the last samples of two actions.
    void addSum(const std::string& name, const std::string& first, const std::string& second) {
        const ActionTimes a = find(first);
        const ActionTimes b = find(second);
        ActionTimes& times = find(name);
        times.handler.push_back(a.handler.back() + b.handler.back());
        times.painted.push_back(a.painted.back() + b.painted.back());
        times.cpu.push_back(a.cpu.back() + b.cpu.back());
    }
    std::vector<ActionTimes> all() const { return order_; }

  private:
    ActionTimes& find(const std::string& name) {
        for (ActionTimes& t : order_)
            if (t.name == name) return t;
        order_.push_back({name, {}, {}, {}});
        return order_.back();
    }
    std::vector<ActionTimes> order_;
};

// Two open places with somebody in the current slot, for the hour found.
struct Stage {
    int hour = -1;
    QString first;
    QString second;
};

Stage FindStage(const GameState& state) {
    for (int hour = 0; hour < 24; ++hour) {
        FixedClock clock;
        clock.hourValue = hour;
        const int slot = CurrentSlot(clock);
        QStringList places;
        for (int p = 0; p < PlaceCount; ++p) {
            if (IsOpen(TownPlace(p), hour) && state.PlaceSchedule[p][slot])
                places << PlaceNames()[p];
        }
        if (places.size() >= 2) return {hour, places[0], places[1]};
    }
    return {};
}

void Pick(QComboBox* places, const QString& place) {
    Q_EMIT places->activated(places->findText(place));
}

// A game of its own: the data files and the settings file in a fresh folder,
// the session started on the title, and the whole story read but its last step.
class BenchGame {
  public:
    explicit BenchGame(bool afterIdleWork)
        : random(20261212),
          files{QDir(folder.path())},
          settings(folder.filePath(u"settings.ini"_qs)),
          session(clock, random, &dialogs, files, &settings) {
        session.Start();
        QApplication::processEvents();
        // As while a player looks at the title and reads the story: what the
        // game does ahead in idle turns (for the story on the title, for play
        // while the story is read) is done before anything is timed.
        if (afterIdleWork)
            while (!session.screens().builtAhead()) QApplication::processEvents();
        session.flow().title().StartNewGame();
        if (afterIdleWork)
            while (!session.screens().builtAhead()) QApplication::processEvents();
        while (session.state().StoryStep < PlayStep - 1) session.flow().reading().Advance();
        QApplication::processEvents();
    }

    // Opens each screen for the first time, timing each with its repaint: the
    // last story step (the town made, the main screen), a search at a place with
    // somebody there (the averaging screen), the personal data. Then the stage
    // of the rounds: the hour of two places with somebody, the first person stocked.
    bool openEveryScreen(Recorder& recorder) {
        recorder.time("last story step → play (town made, main screen)",
                      [&] { session.flow().reading().Advance(); });
        stage = FindStage(session.state());
        if (stage.hour < 0) {
            std::fprintf(stderr, "no hour with two people to meet in this world\n");
            return false;
        }
        clock.hourValue = stage.hour;
        Formメイン画面& main = session.screens().main();
        // The person at the first place is stocked once, so that each round's
        // search at the second place faces a partner to average with.
        Pick(main.Combo移動, stage.first);
        recorder.time("first search (opens the averaging screen)",
                      [&] { main.Commandサーチ->click(); });
        Form平均化画面& averaging = session.screens().averaging();
        averaging.Commandストック->click();
        averaging.Command戻る->click();
        QApplication::processEvents();
        recorder.time("first personal data (opens its screen)",
                      [&] { main.Command情報を見る->click(); });
        session.screens().personal().Command戻る->click();
        QApplication::processEvents();
        return true;
    }

    QTemporaryDir folder;
    FixedClock clock;
    SeededRandom random;
    SilentDialogs dialogs;
    const DataFiles files;
    PlayerSettings settings;
    GameSession session;
    Stage stage;
};

}  // namespace

std::vector<ActionTimes> RunFirstOpenings(bool afterIdleWork) {
    BenchGame game(afterIdleWork);
    Recorder recorder;
    if (!game.openEveryScreen(recorder)) return {};
    return recorder.all();
}

std::vector<ActionTimes> RunActionBench(int rounds) {
    BenchGame game(true);
    Recorder firsts;  // the rounds time the actions after these
    if (!game.openEveryScreen(firsts)) return {};
    GameSession& session = game.session;
    GameState& state = session.state();
    SeededRandom& random = game.random;
    const DataFiles& files = game.files;
    const Stage stage = game.stage;
    Formメイン画面& main = session.screens().main();
    Form平均化画面& averaging = session.screens().averaging();
    Form情報画面& personal = session.screens().personal();
    Recorder recorder;

    // The same save and load with the files in memory (tmpfs): what is left of
    // them without the waits for the disk to confirm its writes.
    QTemporaryDir memoryFolder(u"/dev/shm/polomekia-bench-XXXXXX"_qs);
    const std::optional<DataFiles> memoryFiles =
        memoryFolder.isValid() ? std::optional(DataFiles(QDir(memoryFolder.path()))) : std::nullopt;

    for (int round = 0; round < rounds; ++round) {
        recorder.time("move", [&] { Pick(main.Combo移動, stage.first); });
        recorder.time("move", [&] { Pick(main.Combo移動, stage.second); });
        recorder.time("search → averaging screen", [&] { main.Commandサーチ->click(); });
        recorder.time("averaging", [&] { averaging.Command1[round % TraitCount]->click(); });
        recorder.time("return to the main screen", [&] { averaging.Command戻る->click(); });

        recorder.time("personal data: open", [&] { main.Command情報を見る->click(); });
        recorder.time("personal data: browse", [&] { personal.Command次へ->click(); });
        recorder.time("personal data: browse", [&] { personal.Command前へ->click(); });
        recorder.time("personal data: back", [&] { personal.Command戻る->click(); });
        recorder.time("saying", [&] { Q_EMIT main.Image独り言->clicked(); });

        recorder.time("save", [&] { main.deki->trigger(); });
        GameState loaded;
        loaded.SavedGameFlag = true;  // as the ranking file says after a save
        recorder.time("load", [&] { LoadGame(loaded, files); });
        recorder.addSum("save + load", "save", "load");
        if (memoryFiles) {
            GameState copy = state;
            recorder.time("save, files in memory", [&] { SaveGame(copy, *memoryFiles); });
            recorder.time("load, files in memory", [&] { LoadGame(loaded, *memoryFiles); });
            recorder.addSum("save + load, files in memory", "save, files in memory",
                            "load, files in memory");
        }

        GameState town;
        ResetForNewGame(town, random);
        QLabel* progress = session.screens().story().Label台詞;
        recorder.time("GeneratePeople", [&] {
            GeneratePeople(town, random, [&](const QString& line) { progress->setText(line); });
        });
    }
    if (state.PersonsLeft <= 0) std::fprintf(stderr, "the mission ended during the benchmark\n");
    return recorder.all();
}
