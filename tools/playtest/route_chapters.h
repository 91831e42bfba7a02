#pragma once

#include <string>
#include <vector>

#include "savedata/item_type.h"
#include "story/events_trigger.h"

namespace playtest {

using game::EventsTrigger;
using game::ItemType;

/// What the player sets out to do in one step of a route.
enum class Deed {
  Pick,    // walk to an item on the ground and take it
  Clear,   // dig out, cut or break an object until it is gone
  Build,   // work on an object that is being built, through its screen, until it stands
  Rest,    // lie down in the tent until the hearts are full
  Gather,  // work on renewable objects, taking turns, until enough of an item is held
  Craft,   // ask a villager for a tool through his screen until it is held
  Visit,   // walk to a villager until his story has been told
  // The story's steps (route_story.cpp):
  WaitFor,    // wait, answering each screen, until a story moment has come
  Fight,      // walk at the nearest enemy on screen until none is left where the castaway is
  Enter,      // walk into the laboratory until its window is open
  Leave,      // walk out of the laboratory by the cottage's door until he stands on the island again
  WalkTo,     // tap the ground at a thing that takes no taps until the castaway stands by it (or has left the region)
  Stairs,     // take the stairs of each floor of the laboratory until the floor is reached
  Ride,       // take the laboratory's elevator from the floor he is on until the floor is reached
  Level,      // raise a tool at the anvil through its screen until it stands at the level
  Ending,     // sit through the ending until the game has opened again
  Sell,       // sell some of an item to the buyer through his panel until that many fewer are held
  BuyHearts,  // buy hearts from the heart seller through his store until the hearts number that many
  // The underground's steps:
  Underground,  // take the laboratory's stairs down past its last floor until he stands in the underground
  Travel,       // ride with a transfer character until he stands in the other area
  Vases,   // break the vases of a floor of the laboratory, a floor up and back for fresh ones, until enough is held
  Kraken,  // walk where the Kraken can be struck from, wherever it rises, until it has fallen
  // The base camp's steps:
  Ask,  // walk up to someone or something and answer what comes up, a screen or a word, until it is over
  // The dungeon's steps:
  Room,  // walk from room to room of the dungeon by their passages until he stands in the room of that number
  // The escape's steps (route_escape.cpp):
  Brew,     // set a pot brewing a product, the clock moved on, until the units have come out
  Develop,  // buy the submarine's parts through the engineer's dialog until it has that many
  Escape,   // board the finished submarine and hold off the bombs until it sails
  TheEnd,   // sit through the departure and the ending until the game opens again in the camp
  // (route_dungeon.cpp):
  Warp,    // tap what carries him off (a mine car, a hole, a standing stone) until he stands in the room it leads to
  Use,     // work a lever, a card reader or a switch until something the dungeon keeps has changed
  Colour,  // work a culture switch until it shows the colour
  Battle,  // ask the coliseum's keeper for the rank battle and fight it until it is won
};

/// One step of a chapter. Objects are named by their path under the scene's "Manager" object, as the scene names
/// them ("props_obstacle/tree_1_0"), or in the dungeon by their path from its rooms ("dangeon/section_2/props/...");
/// the route taps the child "touch" of each.
struct RouteStep {
  Deed deed;
  std::string object;              // the object of the deed; for Gather, the first of the sources
  ItemType item = ItemType::None;  // Gather, Craft: the item to hold; Level: the tool; Sell: the goods
  int count = 1;   // Gather, Sell, Vases: how many; Stairs: floor; Level: level; BuyHearts: hearts; Room, Warp: room;
                   // Colour: the colour
  int floor = -1;  // Vases: the floor of the laboratory whose vases are broken
  EventsTrigger moment = EventsTrigger::None;  // WaitFor: the story moment
  std::vector<std::string> sources;            // Gather: the renewable objects to take turns on, nearest first
  double limit = 0;                            // game seconds the step may take; 0 takes the deed's usual limit
};

/// A named part of the game played from a fresh save: the chapter before it first, then its own steps.
struct RouteChapter {
  std::string name;
  std::string after;         // the chapter played first, empty for one that starts on the beach
  std::string pending;       // why the game cannot get through it yet, empty when it must
  bool follow_hand = false;  // no steps: the player taps only where the pointing hand points
  std::vector<RouteStep> steps;
};

/// Reads the chapter `name` from `folder`/`name`.txt, one step a line ('#' starts a comment):
///   after CHAPTER                 the chapter played first
///   pending WORDS                 why the game does not get through it yet (the route still plays it)
///   follow-hand                   no steps: tap only where the pointing hand points, and each screen's OK
///   pick OBJECT, clear OBJECT, build OBJECT, visit OBJECT
///   rest [OBJECT]                 the tent on the beach unless another is named
///   gather ITEM COUNT OBJECT...   the renewable objects to take turns on, nearest first
///   craft ITEM OBJECT
///   wait-for MOMENT               a story trigger by name, e.g. FirstStealItem
///   fight, leave, ending
///   enter OBJECT                  the laboratory's door on the island
///   walk-to OBJECT                anything drawn on the ground, e.g. a figure that takes no taps
///   stairs FLOOR                  0 to 21
///   ride FLOOR                    0, 5, 10, 15 or 20
///   level ITEM LEVEL OBJECT       the anvil
///   sell ITEM COUNT OBJECT        the buyer, e.g. props_ch/mob_0
///   buy-hearts HEARTS OBJECT      the heart seller, e.g. props_ch/mob_3; HEARTS is the number to have in all
///   underground, kraken
///   travel OBJECT                 the transfer character, e.g. props_ch/transfer_0
///   ask OBJECT                    a villager or a station whose screen or words the player answers
///   vases ITEM COUNT FLOOR        the laboratory's floor, 1 to 20
///   brew ITEM COUNT POT           a product of the pots, 1 to 20 units, in props_spot/alchemy_machine_0 to _5
///   develop PARTS OBJECT          the engineer, e.g. props_ch/mob_22; PARTS is the number to have in all
///   escape OBJECT, the-end        the finished submarine, props_spot/submarine_0
///   room ROOM, warp OBJECT ROOM, use OBJECT, colour OBJECT RED|GREEN, battle OBJECT   the dungeon's
/// Any step may end in "within SECONDS" (game time). False with `error` (file and line) on the first fault.
bool LoadRouteChapter(const std::string& folder, const std::string& name, RouteChapter& chapter, std::string& error);
/// The chapter `name` and every chapter it comes after, the first from the beach first.
bool ChaptersFromTheBeach(const std::string& folder, const std::string& name, std::vector<RouteChapter>& chain,
                          std::string& error);
/// The steps of the chapter together with those of every chapter it comes after, from the beach on.
bool StepsFromTheBeach(const std::string& folder, const std::string& name, std::vector<RouteStep>& steps,
                       std::string& error);

}  // namespace playtest
