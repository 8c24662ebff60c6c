// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Time of the model's work inside one user action: building a new world and
// averaging. Run: build/bench/bench_model
#include <QTest>

#include "model/Averaging.h"
#include "model/GameState.h"
#include "model/RandomSource.h"
#include "model/WorldGeneration.h"
#include "support/NewWorld.h"

class BenchModel : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void newWorld() {
        SeededRandom random(1);
        GameState s;
        QBENCHMARK {
            ResetForNewGame(s, random);
            GeneratePeople(s, random);
        }
    }

    void averageTrait() {
        GameState s = NewWorld(2);
        int i = 0;
        QBENCHMARK {
            s.FacingPerson = i % 10;
            s.StockedPerson = (i + 3) % 10;
            AverageTrait(s, i % 15);
            ++i;
        }
    }
};

QTEST_GUILESS_MAIN(BenchModel)
#include "bench_model.moc"
