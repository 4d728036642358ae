#pragma once

namespace pebblor {

class Image;
class MissionInfo;
class Node;
class Text;

// What the views of missions have in common.

// Like "3/5".
void ShowMissionProgress(const MissionInfo& mission, Image& fill, Text& label);
// For a mission that can be completed. Its reward flies from that node.
void ClaimMission(MissionInfo& mission, const Node& from);

// The diamonds for the present world's three missions.
int GroupBonus();
// Pays the bonus and brings on the next missions. It does nothing unless all three are complete, so a group pays once.
void ClaimGroupBonus(int multiplier, const Node& from);

}  // namespace pebblor
