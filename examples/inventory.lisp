;;; inventory.lisp -- keeping count of what is on the shelves

(defun make-shelf (name)
  "A fresh shelf called NAME with nothing on it."
  (list name nil))

(defun shelf-items (shelf)
  (car (cdr shelf)))

;; Put COUNT more of ITEM on SHELF, adding an entry when the item is
;; not there yet.  Returns the new count.
(defun stock-item (shelf item count)
  (let ((entry (assoc item (shelf-items shelf))))
    (if (null entry)
        (progn
          (rplaca (cdr shelf) (cons (cons item count) (shelf-items shelf)))
          count)
        (progn
          (rplacd entry (+ (cdr entry) count))
          (cdr entry)))))

(defun total-stock (shelf)
  (let ((sum 0))
    (dolist (entry (shelf-items shelf) sum)
      (setq sum (+ sum (cdr entry))))))
