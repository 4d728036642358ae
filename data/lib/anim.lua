-- Common clips for an Animator:
--
--   Animator = { clip = anim.bob(0.05, 1.2) }
--
-- Each moves the animator's own node, or the child at `path`, relative to how it stands at rest.

local anim = {}

local ZERO = { 0, 0, 0 }

local function thereAndBack(rest, peak, seconds)
  return { { 0, rest }, { seconds / 2, peak }, { seconds, rest } }
end

-- Rises by `height` and sinks again, for ever.
function anim.bob(height, seconds, path)
  return { loop = true, ease = "InOutSine", { path, move = thereAndBack(ZERO, { 0, height, 0 }, seconds) } }
end

-- Swells to `factor` times its size and shrinks again, for ever.
function anim.pulse(factor, seconds, path)
  return { loop = true, ease = "InOutSine", { path, grow = thereAndBack(1, factor, seconds) } }
end

-- Turns by `degrees`, like { 0, 360, 0 }, again and again.
function anim.spin(degrees, seconds, path)
  return { loop = true, { path, turn = { { 0, ZERO }, { seconds, degrees } } } }
end

-- Moves the pattern of its material forwards by one tile, again and again.
function anim.scroll(seconds, path)
  return { loop = true, { path, offset = { { 0, { 0, 0 } }, { seconds, { 0, 1 } } } } }
end

-- Jumps to `factor` times its size and springs back, once.
function anim.pop(factor, seconds, path)
  return { { path, grow = { { 0, 1 }, { seconds * 0.3, factor, "OutQuad" }, { seconds, 1, "OutBack" } } } }
end

-- Rocks about z by up to `degrees` for `seconds`, dying down. With a `pause` it does so again after that long.
function anim.shake(degrees, seconds, pause, path)
  local swings = { 0, 1, -0.9, 0.6, -0.35, 0.15, 0 }
  local keys = {}
  for i, swing in ipairs(swings) do
    keys[i] = { seconds * (i - 1) / (#swings - 1), { 0, 0, degrees * swing } }
  end
  return { loop = pause ~= nil, length = seconds + (pause or 0), ease = "InOutSine", { path, turn = keys } }
end

-- A whole Animator that rests, and plays `clip` from its start at every `trigger`.
function anim.onTrigger(trigger, clip)
  return {
    clips = { Idle = {}, [trigger] = clip },
    transitions = { { "*", trigger, trigger = trigger }, { trigger, "Idle" } },
  }
end

return anim
