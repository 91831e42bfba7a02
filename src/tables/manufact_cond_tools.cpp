/*
 * Spells out what each level of the axe, the boots and the protection costs in materials. Each
 * function hands its literal rows to BuildManufactTable, which turns them into a table, and the
 * ManufactConds constructor calls the functions once and keeps the results. ManufactConds::Find
 * later uses the level as a plain index into these rows, so a row's position is its level. The
 * numbers in the row comments are only labels and have to be kept in step by hand.
 */
#include "tables/manufact_cond_build.h"

namespace game {
namespace {

using I = ItemType;

}  // namespace

// Forty rows, so levels 0 to 39 have a cost and Find answers null from level 40 on. Level 3, for
// example, is the fourth row: 40 wood, 30 rock, 8 iron and 5 silver. Inserting or removing a row
// shifts the cost of every level after it. Rows 0 to 2 name two or three materials, the later ones
// four. Amounts do not rise steadily: silver drops from 50 in row 10 to 28 in row 12. From row 26
// on, three groups of materials take turns: copper with ruby, aquamarine with stalactites, then
// the bones.
ManufactConds::Table BuildCondAxe() {
  // clang-format off
  return BuildManufactTable({
      /*  0 */ {{I::Wood, 5},         {I::Rock, 4}},
      /*  1 */ {{I::Wood, 30},        {I::Rock, 15},           {I::Iron, 5}},
      /*  2 */ {{I::Wood, 40},        {I::Rock, 20},           {I::Iron, 8}},
      /*  3 */ {{I::Wood, 40},        {I::Rock, 30},           {I::Iron, 8},         {I::Silver, 5}},
      /*  4 */ {{I::Wood, 50},        {I::Rock, 50},           {I::Iron, 10},        {I::Silver, 10}},
      /*  5 */ {{I::Bone_0, 50},      {I::Bone_1, 50},         {I::Ivy, 10},         {I::FairyItem, 5}},
      /*  6 */ {{I::Bone_2, 50},      {I::Mithril, 40},        {I::Ivy, 20},         {I::FairyItem, 10}},
      /*  7 */ {{I::Wood, 60},        {I::Rock, 60},           {I::Ivy, 25},         {I::FairyItem, 15}},
      /*  8 */ {{I::Iron, 40},        {I::Silver, 40},         {I::Ivy, 30},         {I::FairyItem, 15}},
      /*  9 */ {{I::Bone_0, 55},      {I::Bone_2, 55},         {I::Ivy, 35},         {I::FairyItem, 15}},
      /* 10 */ {{I::Silver, 50},      {I::Mithril, 50},        {I::Ivy, 40},         {I::FairyItem, 15}},
      /* 11 */ {{I::Wood, 28},        {I::Rock, 28},           {I::Ivy, 16},         {I::Thread, 4}},
      /* 12 */ {{I::Iron, 28},        {I::Silver, 28},         {I::Mithril, 28},     {I::FairyItem, 14}},
      /* 13 */ {{I::Bone_0, 28},      {I::Bone_1, 28},         {I::Bone_2, 28},      {I::Copper, 5}},
      /* 14 */ {{I::Wood, 28},        {I::Rock, 28},           {I::Ivy, 20},         {I::Copper, 8}},
      /* 15 */ {{I::Iron, 28},        {I::Silver, 28},         {I::Mithril, 28},     {I::Copper, 8}},
      /* 16 */ {{I::Bone_0, 28},      {I::Bone_1, 28},         {I::Bone_2, 28},      {I::Copper, 8}},
      /* 17 */ {{I::Wood, 35},        {I::Ivy, 22},            {I::Copper, 8},       {I::ShellFossils, 4}},
      /* 18 */ {{I::Silver, 32},      {I::Mithril, 32},        {I::Copper, 8},       {I::ShellFossils, 6}},
      /* 19 */ {{I::Bone_1, 32},      {I::Bone_2, 32},         {I::Ivy, 22},         {I::EssenceRainbow, 4}},
      /* 20 */ {{I::FairyItem, 32},   {I::Copper, 16},         {I::ShellFossils, 16}, {I::Bone_3, 16}},
      /* 21 */ {{I::Iron, 32},        {I::Silver, 32},         {I::Mithril, 32},     {I::EssenceRed, 4}},
      /* 22 */ {{I::Bone_1, 35},      {I::Ivy, 24},            {I::FairyItem, 32},   {I::Bone_3, 20}},
      /* 23 */ {{I::Copper, 24},      {I::ShellFossils, 22},   {I::Ruby, 16},        {I::WhitePearl, 4}},
      /* 24 */ {{I::Iron, 36},        {I::Silver, 36},         {I::Mithril, 36},     {I::FairyItem, 24}},
      /* 25 */ {{I::Bone_1, 36},      {I::Bone_2, 36},         {I::Ivy, 22},         {I::Aquamarine, 5}},
      /* 26 */ {{I::Copper, 22},      {I::ShellFossils, 20},   {I::Ruby, 16},        {I::WhitePearl, 14}},
      /* 27 */ {{I::Aquamarine, 18},  {I::FossilizedBone, 8},  {I::BlackPearl, 14},  {I::Stalactites, 24}},
      /* 28 */ {{I::Ivy, 40},         {I::Bone_1, 40},         {I::Bone_2, 40},      {I::Bone_3, 30}},
      /* 29 */ {{I::Copper, 24},      {I::ShellFossils, 20},   {I::Ruby, 20},        {I::WhitePearl, 20}},
      /* 30 */ {{I::Aquamarine, 24},  {I::FossilizedBone, 16}, {I::BlackPearl, 24},  {I::Stalactites, 28}},
      /* 31 */ {{I::Bone_1, 45},      {I::Bone_2, 40},         {I::Bone_3, 30},      {I::FairyItem, 25}},
      /* 32 */ {{I::Copper, 40},      {I::ShellFossils, 40},   {I::Ruby, 40},        {I::WhitePearl, 40}},
      /* 33 */ {{I::Aquamarine, 26},  {I::FossilizedBone, 24}, {I::BlackPearl, 40},  {I::Stalactites, 40}},
      /* 34 */ {{I::Bone_1, 48},      {I::Bone_2, 50},         {I::Bone_3, 40},      {I::FairyItem, 30}},
      /* 35 */ {{I::Copper, 50},      {I::ShellFossils, 50},   {I::Ruby, 50},        {I::WhitePearl, 50}},
      /* 36 */ {{I::Aquamarine, 36},  {I::FossilizedBone, 34}, {I::BlackPearl, 50},  {I::Stalactites, 50}},
      /* 37 */ {{I::Bone_1, 70},      {I::Bone_2, 60},         {I::Bone_3, 50},      {I::FairyItem, 40}},
      /* 38 */ {{I::Copper, 60},      {I::ShellFossils, 60},   {I::Ruby, 60},        {I::WhitePearl, 60}},
      /* 39 */ {{I::Aquamarine, 40},  {I::FossilizedBone, 40}, {I::BlackPearl, 60},  {I::Stalactites, 70}},
  });
  // clang-format on
}

// The empty row 0 has to stay. BuildManufactTable keeps it as a slot without a value, so Find
// answers null for level 0 and level 1 still lands on the row with 60 Bone_0. Without it every
// cost would move down one level and level 9 would fall off the end. Within each of the two
// alternating sets no amount ever drops from one row to the next of that set: Mithril goes 30, 40,
// 40, 50, 60 over rows 1, 3, 5, 7 and 9.
ManufactConds::Table BuildCondBoots() {
  // Boots are found, never made; their steps alternate between the bones and the island's materials.
  // clang-format off
  return BuildManufactTable({
      /* 0 */ {},
      /* 1 */ {{I::Bone_0, 60}, {I::Bone_1, 50}, {I::Bone_2, 40}, {I::Mithril, 30}},
      /* 2 */ {{I::Wood, 70},   {I::Rock, 70},   {I::Iron, 60},   {I::Silver, 50}},
      /* 3 */ {{I::Bone_0, 60}, {I::Bone_1, 60}, {I::Bone_2, 40}, {I::Mithril, 40}},
      /* 4 */ {{I::Wood, 80},   {I::Rock, 80},   {I::Iron, 70},   {I::Silver, 50}},
      /* 5 */ {{I::Bone_0, 70}, {I::Bone_1, 70}, {I::Bone_2, 50}, {I::Mithril, 40}},
      /* 6 */ {{I::Wood, 80},   {I::Rock, 80},   {I::Iron, 70},   {I::Silver, 60}},
      /* 7 */ {{I::Bone_0, 70}, {I::Bone_1, 70}, {I::Bone_2, 50}, {I::Mithril, 50}},
      /* 8 */ {{I::Wood, 80},   {I::Rock, 80},   {I::Iron, 80},   {I::Silver, 70}},
      /* 9 */ {{I::Bone_0, 70}, {I::Bone_1, 70}, {I::Bone_2, 60}, {I::Mithril, 60}},
  });
  // clang-format on
}

// Row 0 holds a real cost here, so Find returns a row for all ten levels, 0 to 9. The first row
// mixes both kinds of material and stands outside the alternation. From row 1 on, a set never gets
// cheaper when it comes round again, though it may stay level: rows 1 and 3 both ask for 30 of
// each material, and row 9 asks for 60 of each.
ManufactConds::Table BuildCondProtection() {
  // Row 0 makes it; then the island's materials on odd levels and the bones on even ones.
  // clang-format off
  return BuildManufactTable({
      /* 0 */ {{I::Bone_2, 20}, {I::Mithril, 10}, {I::Ivy, 20},    {I::FairyItem, 15}},
      /* 1 */ {{I::Wood, 30},   {I::Rock, 30},    {I::Iron, 30},   {I::Silver, 30}},
      /* 2 */ {{I::Bone_0, 30}, {I::Bone_1, 30},  {I::Bone_2, 20}, {I::Mithril, 15}},
      /* 3 */ {{I::Wood, 30},   {I::Rock, 30},    {I::Iron, 30},   {I::Silver, 30}},
      /* 4 */ {{I::Bone_0, 30}, {I::Bone_1, 30},  {I::Bone_2, 30}, {I::Mithril, 20}},
      /* 5 */ {{I::Wood, 40},   {I::Rock, 40},    {I::Iron, 30},   {I::Silver, 30}},
      /* 6 */ {{I::Bone_0, 40}, {I::Bone_1, 40},  {I::Bone_2, 40}, {I::Mithril, 30}},
      /* 7 */ {{I::Wood, 50},   {I::Rock, 50},    {I::Iron, 40},   {I::Silver, 40}},
      /* 8 */ {{I::Bone_0, 50}, {I::Bone_1, 50},  {I::Bone_2, 50}, {I::Mithril, 40}},
      /* 9 */ {{I::Wood, 60},   {I::Rock, 60},    {I::Iron, 60},   {I::Silver, 60}},
  });
  // clang-format on
}

}  // namespace game
