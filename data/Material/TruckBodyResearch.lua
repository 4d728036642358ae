return { color = "#9B6BF2", tint = "paint" }
