return { color = "#A95CFF", tint = "paint" }
