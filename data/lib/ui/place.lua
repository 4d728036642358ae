-- Turns the placement fields of a widget into its Rect. docs/content.md lists them.

local axes = {
  { low = "left", high = "right", offset = "x", length = "w" },
  { low = "bottom", high = "top", offset = "y", length = "h" },
}

local function take(node, key)
  local value = node[key]
  node[key] = nil
  return value
end

-- Gives the two anchors, the position and the size delta along one axis.
local function solve(low, high, offset, length, pivot)
  if (low and high) or not length then
    low, high = low or 0, high or 0
    return 0, 1, low * (1 - pivot) - high * pivot + offset, -low - high
  elseif low then
    return 0, 0, low + length * pivot + offset, length
  elseif high then
    return 1, 1, -high - length * (1 - pivot) + offset, length
  end
  return 0.5, 0.5, offset, length
end

-- A rectangle that grows with its content does so away from the edge it is pinned to.
local function defaultPivot(low, high, grows)
  if not grows or (low == nil) == (high == nil) then return 0.5 end
  return low and 0 or 1
end

return function(node)
  local size, inset, pivot = take(node, "size"), take(node, "inset"), take(node, "pivot")
  if type(size) == "number" then size = { size, size } end
  local fitter = node.SizeFitter or {}
  local rect = { anchor = {}, pivot = {}, pos = {}, size = {}, loose = take(node, "loose") }

  for i, axis in ipairs(axes) do
    local low, high = take(node, axis.low) or inset, take(node, axis.high) or inset
    local offset, length = take(node, axis.offset) or 0, take(node, axis.length)
    local grows = fitter[i == 1 and "width" or "height"]
    length = size and size[i] or length or (grows and 0)
    rect.pivot[i] = pivot and pivot[i] or defaultPivot(low, high, grows)
    rect.anchor[i], rect.anchor[i + 2], rect.pos[i], rect.size[i] = solve(low, high, offset, length, rect.pivot[i])
  end

  for key, value in pairs(node.Rect or {}) do rect[key] = value end
  node.Rect = rect
  return node
end
