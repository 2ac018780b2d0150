# Every library's source list, in one place: the product's CMake files build their libraries from these,
# and the fuzzing project (tests/fuzz) builds the readers' ones again with its own compiler and
# instrumentation. A platform's seams come from its file in cmake/platforms/.
get_filename_component(KROSSWORD_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/Platform.cmake)

# A seam's header, this platform's file for it and that file's own parts, e.g. krossword_seam(FileSystem).
function(krossword_seam seam out)
  set(files ${KROSSWORD_ROOT}/platform/${seam}.h ${KROSSWORD_ROOT}/platform/${seam}_${KROSSWORD_SEAM_${seam}}.cpp)
  foreach(part IN LISTS KROSSWORD_SEAM_${seam}_PARTS)
    list(APPEND files ${KROSSWORD_ROOT}/platform/${part})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
# A folder's files, given by name without the folder.
function(krossword_files folder out)
  list(TRANSFORM ARGN PREPEND ${KROSSWORD_ROOT}/${folder}/)
  set(${out} ${ARGN} PARENT_SCOPE)
endfunction()

# The play rules: plain C++.
krossword_seam(FileSystem KROSSWORD_FILESYSTEM_SOURCES)
krossword_files(crossword KROSSWORD_PLAY_SOURCES
  Board.cpp Board.h
  Catalogue.cpp Catalogue.h
  Feedback.h
  FlatJson.cpp FlatJson.h
  Game.cpp Game.h
  PlayFolder.cpp PlayFolder.h
  PlayableStage.cpp PlayableStage.h
  PuzzleSet.cpp PuzzleSet.h
  SetFiles.cpp SetFiles.h
  SetFormat.cpp SetFormat.h
  SetTitle.cpp SetTitle.h)
list(APPEND KROSSWORD_PLAY_SOURCES ${KROSSWORD_FILESYSTEM_SOURCES})

# The game's text where it meets the screen: the code page and the layouts' fonts.
krossword_seam(FontFaces KROSSWORD_FONTFACES_SOURCES)
krossword_files(text KROSSWORD_TEXT_SOURCES CodePage.cpp CodePage.h Fonts.cpp Fonts.h TypingSlips.cpp TypingSlips.h)
list(APPEND KROSSWORD_TEXT_SOURCES ${KROSSWORD_FONTFACES_SOURCES})

# Qt's own dialogs in Uzbek: the catalogue's loader (the catalogue is compiled in translations/).
krossword_files(translations KROSSWORD_TRANSLATIONS_SOURCES QtUzbek.cpp QtUzbek.h)

# The controls and services the screens are built from, with the sound output: the WAV check beside the
# platform's own player.
krossword_seam(SoundOutput KROSSWORD_SOUND_SOURCES)
krossword_files(toolkit KROSSWORD_TOOLKIT_SOURCES
  Accessibility.cpp Accessibility.h
  BringUp.cpp BringUp.h
  CaptionButton.cpp CaptionButton.h
  ClickThrough.cpp ClickThrough.h
  DeviceScale.cpp DeviceScale.h
  DoubleClickGuard.cpp DoubleClickGuard.h
  ErrorReport.cpp ErrorReport.h
  FitWindow.cpp FitWindow.h
  FocusFrame.cpp FocusFrame.h
  GlyphButton.cpp GlyphButton.h
  GroupBox.cpp GroupBox.h
  HiddenWindow.cpp HiddenWindow.h
  ImageFile.cpp ImageFile.h
  KeyRepeats.cpp KeyRepeats.h
  Label.cpp Label.h
  Picture.cpp Picture.h
  ScreenFit.cpp ScreenFit.h
  Shape.cpp Shape.h
  StringGrid.cpp StringGrid.h
  StringGridAccessible.cpp StringGridAccessible.h
  SystemColors.cpp SystemColors.h
  TextBox.cpp TextBox.h
  WaveSound.cpp WaveSound.h)
list(APPEND KROSSWORD_TOOLKIT_SOURCES ${KROSSWORD_SOUND_SOURCES}
  ${KROSSWORD_ROOT}/platform/WaveHeader.cpp ${KROSSWORD_ROOT}/platform/WaveHeader.h)

# The board: the screens' figures (header only), the painter on Qt Gui alone (the screen's grid, the
# editor's preview and paper), and its look and speech on the toolkit's grid.
krossword_files(board KROSSWORD_LAYOUT_SOURCES Layout.h)
krossword_files(board KROSSWORD_PAINTER_SOURCES BoardPainter.cpp BoardPainter.h)
krossword_files(board KROSSWORD_BOARD_SOURCES BoardLook.cpp BoardLook.h BoardSpeech.cpp BoardSpeech.h)

# Where the sets are found on this machine.
krossword_seam(MachineFolder KROSSWORD_MACHINEFOLDER_SOURCES)
krossword_files(folders KROSSWORD_FOLDERS_SOURCES DataFolders.cpp DataFolders.h)
list(APPEND KROSSWORD_FOLDERS_SOURCES ${KROSSWORD_MACHINEFOLDER_SOURCES})

# The program: both screens, the wiring between them, and the game's own font list.
krossword_seam(FontList KROSSWORD_FONTLIST_SOURCES)
krossword_files(screens KROSSWORD_PROGRAM_SOURCES crossword/Unit1.cpp crossword/Unit1.h menu/Unit2.cpp menu/Unit2.h)
list(APPEND KROSSWORD_PROGRAM_SOURCES ${KROSSWORD_ROOT}/Program.cpp ${KROSSWORD_ROOT}/Program.h
  ${KROSSWORD_FONTLIST_SOURCES})

# The set checker: its rules and its command line.
krossword_files(checker KROSSWORD_CHECKER_SOURCES
  CheckCommand.cpp CheckCommand.h
  FindingKinds.cpp FindingKinds.h
  SetChecker.cpp SetChecker.h
  SetFolderNames.cpp SetFolderNames.h
  WordFindings.cpp WordFindings.h)

# The editor's set as it is edited, its state and history, its worksheets, sets in and out of folders and
# .krossword files (outside input), and its window.
krossword_files(editor/model KROSSWORD_EDITOR_MODEL_SOURCES
  SetDraft.cpp SetDraft.h
  UzbekAlphabet.cpp UzbekAlphabet.h
  WordList.cpp WordList.h
  WordRules.cpp WordRules.h)
krossword_files(editor/state KROSSWORD_EDITOR_STATE_SOURCES
  EditHistory.cpp EditHistory.h
  EditorActions.cpp EditorActions.h
  EditorState.cpp EditorState.h)
krossword_files(editor/worksheet KROSSWORD_WORKSHEET_SOURCES Worksheet.cpp Worksheet.h)
krossword_files(editor/sets KROSSWORD_SETS_SOURCES
  NamedSets.cpp NamedSets.h
  SetCommands.cpp SetCommands.h
  SetFolder.cpp SetFolder.h
  SetPack.cpp SetPack.h
  SetWriter.cpp SetWriter.h
  TrialFolder.cpp TrialFolder.h)
# The one writer's calls to the system: only the editor's programs link them.
krossword_seam(SetDisk KROSSWORD_SETDISK_SOURCES)
list(APPEND KROSSWORD_SETS_SOURCES ${KROSSWORD_SETDISK_SOURCES})
krossword_files(editor/window KROSSWORD_EDITOR_SOURCES
  BoardPreview.cpp BoardPreview.h
  DraftCheck.cpp DraftCheck.h
  EditorQuestions.cpp EditorQuestions.h
  EditorWindow.cpp EditorWindow.h
  FindingsPane.cpp FindingsPane.h
  GradeLinks.cpp GradeLinks.h
  GuideWindow.cpp GuideWindow.h
  PrintDialog.cpp PrintDialog.h
  SetDialogs.cpp SetDialogs.h
  SayingPage.cpp SayingPage.h
  SetField.cpp SetField.h
  SetPicker.cpp SetPicker.h
  StagePage.cpp StagePage.h
  TeacherFolder.cpp TeacherFolder.h
  TryOut.cpp TryOut.h)
krossword_seam(Console KROSSWORD_CONSOLE_SOURCES)
