return { color = "#2A2A5528", tint = "cover" }
