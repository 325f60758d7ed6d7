// The kinds of a level's cells and of their sides, as MapCell.Kind and CellSide.Kind hold them, and the
// modes of its sounds.
#pragma once

#include <cstdint>

// MapCell.Kind
constexpr int16_t kCellFloor = 0;
constexpr int16_t kCellAutomapSymbol = 1;
constexpr int16_t kCellPit = 2;            // the label names the level and cell a fall leads to
constexpr int16_t kCellPressurePlate = 3;  // the label holds the plate's threshold
constexpr int16_t kCellDoorMark = 4;       // items are dropped here only when the caller allows it
constexpr int16_t kCellChasm = 5;          // no item lies here and no monster steps onto it
constexpr int16_t kCellNoFloor = 6;
constexpr int16_t kCellNoFloorOther = 7;  // as kCellNoFloor, with its own automap symbol
constexpr int16_t kCellMarker = 8;        // an automap marker: colour and label
constexpr int16_t kCellSpawnPoint = 9;    // the label holds the monster type

// CellSide.Kind
constexpr int16_t kSidePlain = 0;
constexpr int16_t kSideAlcove = 1;
// Three kinds that only choose a symbol on the automap.
constexpr int16_t kSideMapSymbolFirst = 2;
constexpr int16_t kSideMapSymbolSecond = 3;
constexpr int16_t kSideMapSymbolThird = 4;
constexpr int16_t kSideClosedDoor = 5;      // blocks the party, monsters and missiles
constexpr int16_t kSideOpaque = 6;          // passable, but hides what lies behind it and is drawn as a wall
constexpr int16_t kSideForwardOnly = 7;     // blocks back-steps, sidesteps, monsters and missiles
constexpr int16_t kSideMissileTrigger = 8;  // a missile stopping here runs the side's story reaction
constexpr int16_t kSideTowardsParty = 9;    // a monster passes only from beside the party towards it
constexpr int16_t kSideOpenDoor = 10;       // passable; stops thrown items

// WallObject.Kind: the kinds a click answers before the level does (most show a text of their own).
constexpr int16_t kObjectFirstAnswered = 1;
constexpr int16_t kObjectAlcove = 15;  // swaps the hand with the alcove, then the level answers too
constexpr int16_t kObjectDoor = 28;    // opens or shuts the door the party faces
constexpr int16_t kObjectGivesFirstRelic = 34;
constexpr int16_t kObjectGivesSecondRelic = 35;
constexpr int16_t kObjectLastAnswered = 38;

// LevelSound.Mode: how a sound of the level plays.
constexpr int16_t kSoundLoops = 0;     // from the level's start, without end
constexpr int16_t kSoundRare = 1;      // now and then: when the first of its two draws is below 0.005
constexpr int16_t kSoundFrequent = 2;  // more often: when the second is below 0.01
