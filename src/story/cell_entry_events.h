// The levels' story events for the cell the party has just entered.
#pragma once

// Runs the current level's events for PartyCell: exits, teleports, pits, dialogues, texts, traps.
void RunCellEntryEvents();
