Process:         WindowServer [71]
Event:           spin
