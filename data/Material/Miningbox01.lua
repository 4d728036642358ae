return { tint = "paint", color = "#8FD45A" }
