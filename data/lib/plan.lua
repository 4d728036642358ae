-- The places that two areas share, in world coordinates.

local plan = {}

-- Where the middle of a truck or sand ship stands under the crane, and its yaw: both face -x. `box` is the middle of
-- the floor of the cargo box that the crane lifts off, and `boxSize` its width, height and length.
plan.truckStop = { pos = { 0, 0, -2.4 }, yaw = 270, box = { 0.085, 0.13, -2.4 }, boxSize = { 0.24, 0.11, 0.29 } }
plan.shipStop = { pos = { 0, 0, -2.4 }, yaw = 270, box = { 0, 0.02, -2.4 }, boxSize = { 0.3, 0.13, 0.42 } }

-- On land the sand pit and the truck loop draw all the ground within these bounds. The river begins at z = 4.5.
plan.sandPit = { x = { -5.2, 7.2 }, z = { -0.9, 4.3 } }
plan.truckLoop = { x = { -4.2, 3.6 }, z = { -2.8, -0.9 } }
-- The office draws its own slab, in the harbour too.
plan.office = { x = { -7.5, -4.5 }, z = { -6, -2.5 } }

-- The harbour's quay edge as { x, z }, from -x to +x, with open water on its +z side. Ships use all of the basin in the
-- middle, and the water from x = -6.6 to 10.5 as far as z = 5.
plan.shoreline = { { -30, -2 }, { -4.3, -2 }, { -4.3, -2.8 }, { 4.45, -2.8 }, { 4.45, -2 }, { 30, -2 } }

-- The buttons that buy one more vehicle, by variant.
plan.truckUnlock = { { -1.9, 0.5, -1.5 }, { -2.3, 0.5, -1.8 }, { -1.9, 0.5, -1.5 } }
plan.excavatorUnlock = { { 2.2, 0.7, 0.7 }, { 1.7, 0.6, 3.2 }, { 2.2, 0.7, 0.7 } }

-- The machine area draws all the ground of these two plots.
plan.machinePlot = { x = { -3.5, 4.2 }, z = { -7.3, -2.8 } }
plan.forkliftYard = { x = { -4.4, 6 }, z = { -9.3, -6.2 } }
-- The bin that the auto area's belt pours into from +x: the middle of its rim, which is 0.6 across.
plan.sandIntake = { 3.8, 0.45, -3.6 }
-- The piles that forklifts load from, as { x, z }, in the order that they open.
plan.stations = { { 0.4, -7 }, { -0.75, -7 }, { 1.55, -7 }, { -1.9, -7 }, { 2.7, -7 } }

-- The town draws all the ground of its plot: four streets along x, joined by an avenue, with a row of houses between
-- each two. Forklifts unload from the street behind a house. The first street runs beside the railway.
plan.town = { x = { -7.7, 7.7 }, z = { -19.5, -10.3 } }
plan.townStreets = { z = { -10.75, -13.45, -16.15, -18.85 }, width = 0.8, halfLength = 7.5 }
plan.townAvenue = { x = 0, width = 1 }
-- All that forklifts may drive on in the town, as { x1, z1, x2, z2 }. No house or garden lies within.
plan.townLanes = {
  { -0.5, -19.25, 0.5, -10.3 },
  { -7.5, -11.15, 7.5, -10.3 },
  { -7.5, -13.85, 7.5, -13.05 },
  { -7.5, -16.55, 7.5, -15.75 },
  { -7.5, -19.25, 7.5, -18.45 },
}

-- These two draw all their own ground, locked or not; the railway stops short of the mine. Its yard is free for props.
plan.autoArea = { x = { 4.5, 9.1 }, z = { -6, -2.4 } }
plan.miningPlot = { x = { 9.5, 16.3 }, z = { -15.2, -6.4 } }
plan.miningYard = { x = { 11, 15 }, z = { -14, -11.5 } }

-- The railway draws its bed from tunnel to tunnel, and the crossing on the town's avenue.
plan.railway = { x = { -7.6, 7.9 }, z = { -10.3, -9.3 }, track = -9.62 }
-- The hills that the world puts over the tunnels, as { x, z, radius along x, radius along z }. Trains are 0.5 high.
plan.tunnelHills = { { -9.35, -9.7, 1.65, 1.35 }, { 8.72, -9.62, 0.72, 1.15 } }

-- Open ground in every world, as { x, z }, where the diamond turns up.
plan.rewardPoints = { { -4, -6.6 }, { -5.4, -7.4 }, { 6.4, -8.7 }, { 6.8, -7.6 }, { -4.9, -8.7 } }

return plan
