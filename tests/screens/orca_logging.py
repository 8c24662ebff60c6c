# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the Orca screen reader with everything it would say written to a log.

    orca_logging.py LOGFILE

Unlike the `orca` command this neither kills nor refuses other copies of Orca
running for the same user (on a shared machine they belong to other sessions),
and it hands speech to no synthesiser: without a sound device speech-dispatcher
can keep Orca waiting until the keys it should pass on time out. Every line Orca
speaks is still logged ("SPEECH OUTPUT: ..."), before it would reach the voice.
"""
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
sys.argv = [sys.argv[0]]

from orca import orca, settings, speech  # noqa: E402

speech.init = lambda: None
orca.getSettingsManager().activate(None, {})
# A busy machine makes Orca's start slower than its own ten-second hang check.
settings.timeoutTime = 60
sys.exit(orca.main())
