# The source lists of the libraries that the fuzzing project (tests/fuzz) builds too, with its own compiler
# and instrumentation: one list for both builds.
get_filename_component(KROSSWORD_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# The play rules: plain C++.
set(KROSSWORD_PLAY_SOURCES
  ${KROSSWORD_ROOT}/crossword/Board.cpp ${KROSSWORD_ROOT}/crossword/Board.h
  ${KROSSWORD_ROOT}/crossword/Catalogue.cpp ${KROSSWORD_ROOT}/crossword/Catalogue.h
  ${KROSSWORD_ROOT}/crossword/Feedback.h
  ${KROSSWORD_ROOT}/crossword/FlatJson.cpp ${KROSSWORD_ROOT}/crossword/FlatJson.h
  ${KROSSWORD_ROOT}/crossword/Game.cpp ${KROSSWORD_ROOT}/crossword/Game.h
  ${KROSSWORD_ROOT}/crossword/PlayFolder.cpp ${KROSSWORD_ROOT}/crossword/PlayFolder.h
  ${KROSSWORD_ROOT}/crossword/PlayableStage.cpp ${KROSSWORD_ROOT}/crossword/PlayableStage.h
  ${KROSSWORD_ROOT}/crossword/PuzzleSet.cpp ${KROSSWORD_ROOT}/crossword/PuzzleSet.h
  ${KROSSWORD_ROOT}/crossword/SetFiles.cpp ${KROSSWORD_ROOT}/crossword/SetFiles.h
  ${KROSSWORD_ROOT}/crossword/SetFormat.cpp ${KROSSWORD_ROOT}/crossword/SetFormat.h
  ${KROSSWORD_ROOT}/crossword/SetTitle.cpp ${KROSSWORD_ROOT}/crossword/SetTitle.h
  ${KROSSWORD_ROOT}/platform/FileSystem.h
  ${KROSSWORD_ROOT}/platform/FileSystem_$<IF:$<PLATFORM_ID:Windows>,win32,posix>.cpp)

# The game's text where it meets the screen: the code page and the layouts' fonts.
set(KROSSWORD_TEXT_SOURCES
  ${KROSSWORD_ROOT}/text/CodePage.cpp ${KROSSWORD_ROOT}/text/CodePage.h
  ${KROSSWORD_ROOT}/text/Fonts.cpp ${KROSSWORD_ROOT}/text/Fonts.h
  ${KROSSWORD_ROOT}/text/TypingSlips.cpp ${KROSSWORD_ROOT}/text/TypingSlips.h
  ${KROSSWORD_ROOT}/platform/FontFaces.h
  ${KROSSWORD_ROOT}/platform/FontFaces_$<IF:$<PLATFORM_ID:Windows>,windows,liberation>.cpp)

# The board drawn with a plain painter: the screen's grid, the editor's preview and paper.
set(KROSSWORD_PAINTER_SOURCES
  ${KROSSWORD_ROOT}/board/BoardPainter.cpp ${KROSSWORD_ROOT}/board/BoardPainter.h)

# The set checker: its rules and its command line.
set(KROSSWORD_CHECKER_SOURCES
  ${KROSSWORD_ROOT}/checker/CheckCommand.cpp ${KROSSWORD_ROOT}/checker/CheckCommand.h
  ${KROSSWORD_ROOT}/checker/FindingKinds.cpp ${KROSSWORD_ROOT}/checker/FindingKinds.h
  ${KROSSWORD_ROOT}/checker/SetChecker.cpp ${KROSSWORD_ROOT}/checker/SetChecker.h
  ${KROSSWORD_ROOT}/checker/SetFolderNames.cpp ${KROSSWORD_ROOT}/checker/SetFolderNames.h
  ${KROSSWORD_ROOT}/checker/WordFindings.cpp ${KROSSWORD_ROOT}/checker/WordFindings.h
  ${KROSSWORD_ROOT}/board/Layout.h)

# The editor's set as it is edited, its worksheets, and sets in and out of .krossword files (outside input).
set(KROSSWORD_EDITOR_MODEL_SOURCES
  ${KROSSWORD_ROOT}/editor/model/SetDraft.cpp ${KROSSWORD_ROOT}/editor/model/SetDraft.h
  ${KROSSWORD_ROOT}/editor/model/UzbekAlphabet.cpp ${KROSSWORD_ROOT}/editor/model/UzbekAlphabet.h
  ${KROSSWORD_ROOT}/editor/model/WordList.cpp ${KROSSWORD_ROOT}/editor/model/WordList.h
  ${KROSSWORD_ROOT}/editor/model/WordRules.cpp ${KROSSWORD_ROOT}/editor/model/WordRules.h)
set(KROSSWORD_WORKSHEET_SOURCES
  ${KROSSWORD_ROOT}/editor/worksheet/Worksheet.cpp ${KROSSWORD_ROOT}/editor/worksheet/Worksheet.h)
set(KROSSWORD_SETS_SOURCES
  ${KROSSWORD_ROOT}/editor/sets/NamedSets.cpp ${KROSSWORD_ROOT}/editor/sets/NamedSets.h
  ${KROSSWORD_ROOT}/editor/sets/SetFolder.cpp ${KROSSWORD_ROOT}/editor/sets/SetFolder.h
  ${KROSSWORD_ROOT}/editor/sets/SetPack.cpp ${KROSSWORD_ROOT}/editor/sets/SetPack.h)
