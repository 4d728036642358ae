return { color = "#00A5D1", tint = "paint" }
