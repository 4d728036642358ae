return { tint = "paint", color = "#E39A62" }
